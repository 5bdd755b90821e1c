/*
 * Runs the widget test classes one after another in one process under a single QApplication, which
 * widgets need, and exits with 1 if any suite reports failures, else 0.
 */
#include <QApplication>

#include "widget_test_suites.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  using namespace mervatil::widget_tests;
  int failures = 0;
  for (auto run :
       {runInvisibleButtonTests, runGradientTitleBarTests, runShadowLabelTests, runAnalogClockTests,
        runDirectoryEditTests, runLinkLabelTests, runCalculatorTests, runRadioListTests}) {
    // Each suite gets the same arguments and returns its failure count, which is summed.
    failures += run(argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
