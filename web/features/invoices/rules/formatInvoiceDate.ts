import { parseNaiveDate } from '../../../core/dates/parseNaiveDate';
import { localeDateFormat } from '../../../core/i18n/localeFormat';

const invoiceDay = localeDateFormat({ month: 'short', day: 'numeric', year: 'numeric' });

export const formatInvoiceDate = (text: string): string => invoiceDay(parseNaiveDate(text));
