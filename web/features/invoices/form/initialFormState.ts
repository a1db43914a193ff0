import { roundCents } from '../../../core/money/roundCents';
import type { Product } from '../../inventory/index';
import type { Invoice } from '../model/Invoice';
import { parsePaymentTerms } from '../model/parsePaymentTerms';
import type { TaxZone } from '../presets/TaxZone';
import { roundRate } from '../presets/wireDecimals';
import { linesFromDraft } from './formLines';
import { OPENING_LINE } from './InvoiceFormLine';
import type { InvoiceFormState } from './InvoiceFormState';
import { plusDays } from './plusDays';

export function newInvoiceState(today: string, zone: TaxZone | undefined): InvoiceFormState {
  return {
    customerMode: 'existing',
    customerId: '',
    customerName: '',
    company: '',
    customerEmail: '',
    customerPhone: '',
    customerAddress: '',
    invoiceDate: today,
    dueDate: plusDays(today, 14),
    paymentOption: 'Cash',
    installmentCount: 3,
    installmentFrequency: 'Monthly',
    representativeId: '',
    notes: '',
    taxZoneId: zone?.id ?? '',
    taxZoneName: zone?.name ?? '',
    taxRate: zone?.rate ?? 0,
    extraCosts: 0,
    lines: [OPENING_LINE],
  };
}

/** A draft opens on the custom rate its own amounts give. */
export function draftState(draft: Invoice, products: readonly Product[]): InvoiceFormState {
  const terms = parsePaymentTerms(draft.paymentTerms);
  const extraCosts = draft.extraCosts ?? roundCents(draft.total - draft.subtotal - draft.tax);
  return {
    customerMode: 'existing',
    customerId: draft.customerId ?? '',
    customerName: draft.customerName,
    company: '',
    customerEmail: draft.customerEmail,
    customerPhone: draft.customerPhone,
    customerAddress: draft.customerAddress,
    invoiceDate: draft.invoiceDate,
    dueDate: draft.dueDate,
    paymentOption: terms.paymentOption,
    installmentCount: terms.installmentCount,
    installmentFrequency: terms.installmentFrequency,
    representativeId: draft.representativeId ?? '',
    notes: draft.notes,
    taxZoneId: '',
    taxZoneName: '',
    taxRate: draft.subtotal === 0 ? 0 : roundRate((draft.tax / draft.subtotal) * 100),
    extraCosts: Math.max(0, extraCosts),
    lines: linesFromDraft(draft, products),
  };
}
