import type { ClassicExchangeBody, ClassicReturnBody, ClassicReturnInvoice, ClassicReturnLine, ReplacementProduct } from './classicReturnTypes';

interface Notes {
  status: string;
  reason: string;
  conditionNotes: string;
  internalNotes: string;
}

export function classicReturnBody(invoice: ClassicReturnInvoice, line: ClassicReturnLine, quantity: number, notes: Notes): ClassicReturnBody {
  return {
    invoice_id: invoice.id,
    invoice_number: invoice.invoice_number,
    invoice_date: invoice.invoice_date,
    customer: invoice.customer,
    line_item: {
      product_id: line.product_id,
      product_name: line.product_name,
      serial_numbers: line.serial_numbers ?? [],
      purchased_quantity: line.quantity,
      return_quantity: quantity,
      unit_price: line.unit_price,
    },
    merchandise_status: notes.status,
    return_reason: notes.reason,
    condition_notes: notes.conditionNotes,
    internal_notes: notes.internalNotes,
  };
}

export function classicExchangeBody(
  invoice: ClassicReturnInvoice,
  line: ClassicReturnLine,
  quantity: number,
  replacement: ReplacementProduct,
  replacementQuantity: number,
  notes: Notes,
): ClassicExchangeBody {
  return {
    invoice_id: invoice.id,
    invoice_number: invoice.invoice_number,
    returned_product_id: line.product_id,
    return_quantity: quantity,
    replacement_product_id: replacement.product_id,
    replacement_quantity: replacementQuantity,
    return_reason: notes.reason,
    condition_notes: notes.conditionNotes,
    internal_notes: notes.internalNotes,
  };
}
