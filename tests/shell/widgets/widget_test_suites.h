#pragma once

// Each widget's test class is run from one program; every suite returns its failure count.
namespace mervatil::widget_tests {

int runInvisibleButtonTests(int argc, char** argv);
int runAnalogClockTests(int argc, char** argv);
int runCalculatorTests(int argc, char** argv);
int runDirectoryEditTests(int argc, char** argv);
int runLinkLabelTests(int argc, char** argv);
int runRadioListTests(int argc, char** argv);
int runGradientTitleBarTests(int argc, char** argv);
int runShadowLabelTests(int argc, char** argv);

}  // namespace mervatil::widget_tests
