// What other domains' tests may use to arrange invoices; the app never imports it.
export { anInvoice } from './testing/anInvoice';
