import { API_ENDPOINTS } from '../../../../core/api/endpoints';

export interface ServerCsvReport {
  key: 'inventory' | 'invoiceSummary' | 'invoiceDetail' | 'returnsExchanges';
  endpoint: string;
  filePrefix: string;
  /** The answer's first line must be exactly this. */
  header: string;
}

const INVOICE_COLUMNS =
  'invoice_id,invoice_number,invoice_date,due_date,status,payment_terms,subtotal,tax_rate,tax,discount_amount,total,amount_paid,balance_due,customer_name,customer_email,customer_phone,customer_address,created_at,updated_at,sent_at,paid_at,notes';

/** The four reports the service renders as CSV text; the page checks the header and saves the text as it came. */
export const SERVER_CSV_REPORTS: readonly ServerCsvReport[] = [
  {
    key: 'inventory',
    endpoint: API_ENDPOINTS.reports.inventory,
    filePrefix: 'inventory_report',
    header:
      'Category,Item Name,Description,Barcode,barcode-no-slash,Prompt for Price,Unit Cost,Price,Sold by Weight/Measure,Tax Category,Available for Sale on POS,Available for Sale Online,Online Item Name,Package Cost,Units/Package,Primary Vendor,Units on Hand,Modified By',
  },
  {
    key: 'invoiceSummary',
    endpoint: API_ENDPOINTS.reports.invoicesSummary,
    filePrefix: 'invoice_summary_report',
    header: `${INVOICE_COLUMNS},has_returns,has_exchanges,return_exchange_count`,
  },
  {
    key: 'invoiceDetail',
    endpoint: API_ENDPOINTS.reports.invoicesDetail,
    filePrefix: 'invoice_detail_report',
    header: `${INVOICE_COLUMNS},line_product_id,line_product_name,line_sku,line_quantity,line_unit_price,line_subtotal`,
  },
  {
    key: 'returnsExchanges',
    endpoint: API_ENDPOINTS.reports.returnsExchanges,
    filePrefix: 'returns_exchanges_report',
    header:
      'return_exchange_id,return_number,invoice_id,invoice_number,customer_id,customer_name,action_type,returned_item_id,returned_item_name,returned_sku,returned_serial_number,returned_quantity,replacement_item_id,replacement_item_name,replacement_sku,replacement_serial_number,replacement_quantity,price_difference,additional_amount_due,reason,notes,created_at,updated_at,created_by',
  },
];
