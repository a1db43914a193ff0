#include "rest/accounting/accounting_routes.h"

namespace qmh::service {

void install_accounting_routes(ApiRouter& router) {
  install_ledger_account_routes(router);
  install_journal_entry_routes(router);
  install_fiscal_routes(router);
  install_ledger_report_routes(router);
}

}  // namespace qmh::service
