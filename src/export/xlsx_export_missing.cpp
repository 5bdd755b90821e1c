// Built in place of the XLSX writer when the library it needs is left out.
#include "export/xlsx_export.h"

namespace mervatil {

const bool kXlsxInThisBuild = false;

std::string XlsxDocument(const MessageList&, const ExportContext&) {
  throw FormatNotInBuildError(RowOf(ExportFormat::Xlsx));
}

}  // namespace mervatil
