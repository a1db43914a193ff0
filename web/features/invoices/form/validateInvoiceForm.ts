import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { invoiceText } from '../rules/invoiceText';
import { isTaxRatePercent } from '../rules/isTaxRatePercent';
import { isFilledLine, type InvoiceFormLine } from './InvoiceFormLine';
import type { FormCommand, InvoiceFormState } from './InvoiceFormState';

export interface InvoiceFormChecks {
  /** SKU → the store serials known for it. */
  knownSerials: ReadonlyMap<string, readonly string[]>;
  hasActiveRepresentatives: boolean;
}

const blank = (text: string) => text.trim() === '';

function lineErrors(line: InvoiceFormLine, index: number, command: FormCommand, checks: InvoiceFormChecks, errors: FieldErrors) {
  const key = (field: string) => `lines.${index}.${field}`;
  if (line.custom ? blank(line.productName) : blank(line.productName) || (blank(line.sku) && !line.productId))
    errors[key('product')] = invoiceText(line.custom ? 'errors.customItem' : 'errors.product');
  if (command === 'create' && !line.custom && blank(line.serialNumber) && (checks.knownSerials.get(line.sku)?.length ?? 0) > 0)
    errors[key('serialNumber')] = invoiceText('errors.serial', { product: line.productName });
  if (!(line.quantity >= 1)) errors[key('quantity')] = invoiceText('errors.quantity');
  else if (line.available !== undefined && line.available <= 0) errors[key('quantity')] = invoiceText('errors.outOfStock', { product: line.productName });
  else if (line.available !== undefined && line.quantity > line.available) errors[key('quantity')] = invoiceText('errors.onlyAvailable', { available: line.available });
  if (!(line.unitPrice > 0)) errors[key('unitPrice')] = invoiceText('errors.unitPrice');
}

/** Field key → message, in the order the form focuses them; "create" asks for the full contact and a representative. */
export function validateInvoiceForm(command: FormCommand, values: InvoiceFormState, checks: InvoiceFormChecks): FieldErrors {
  const errors: FieldErrors = {};
  const creating = command === 'create';
  if (blank(values.customerName)) errors.customerName = invoiceText('errors.customerName');
  if (creating && blank(values.customerEmail)) errors.customerEmail = invoiceText('errors.customerEmail');
  if (creating && blank(values.customerPhone)) errors.customerPhone = invoiceText('errors.customerPhone');
  if (creating && blank(values.customerAddress)) errors.customerAddress = invoiceText('errors.customerAddress');
  if (!values.invoiceDate) errors.issueDate = invoiceText('errors.issueDate');
  if (!values.dueDate) errors.dueDate = invoiceText('errors.dueDate');
  else if (values.invoiceDate && values.dueDate < values.invoiceDate) errors.dueDate = invoiceText('errors.dueBeforeInvoice');
  if (creating && checks.hasActiveRepresentatives && !values.representativeId) errors.representative = invoiceText('errors.representative');
  if (values.paymentOption === 'Payment Plan' && !(values.installmentCount >= 2)) errors.installmentCount = invoiceText('errors.planMinInstallments');
  if (values.lines.some(isFilledLine)) {
    values.lines.forEach((line, index) => {
      if (isFilledLine(line)) lineErrors(line, index, command, checks, errors);
    });
  } else {
    errors[values.lines.length > 0 ? 'lines.0.product' : 'lines'] = invoiceText('errors.noItems');
  }
  if (!isTaxRatePercent(values.taxRate)) errors.taxRate = invoiceText('form.tax.errors.rate');
  return errors;
}
