import { InvoiceError } from '../api/InvoiceError';
import { invoiceText } from './invoiceText';

/** An invoices failure's own message; any other failure gets the screen's fixed text. */
export function invoiceFailureMessage(failure: unknown, fallbackKey: string): string {
  return failure instanceof InvoiceError ? failure.message : invoiceText(fallbackKey);
}
