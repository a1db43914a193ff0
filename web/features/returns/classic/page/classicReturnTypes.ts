/** The merchandise statuses the older page offers, by server value. */
export const MERCHANDISE_STATUSES: Readonly<Record<string, string>> = {
  received: 'Received',
  'pending-inspection': 'Pending Inspection',
  'restock-candidate': 'Restock Candidate',
  'needs-repair': 'Needs Repair',
  damaged: 'Damaged',
  'return-complete': 'Return Complete',
  hold: 'Hold for Review',
};

export const merchandiseStatusLabel = (status: string) => MERCHANDISE_STATUSES[status] ?? status;

export interface ClassicCustomer {
  name: string;
  email: string;
  phone?: string;
  address?: string;
}

export interface ClassicReturnLine {
  product_id: string;
  product_name: string;
  quantity: number;
  unit_price: number;
  subtotal: number;
  serial_numbers?: string[];
}

export interface ClassicReturnInvoice {
  id: string;
  invoice_number: string;
  invoice_date: string;
  status: string;
  total: number;
  notes: string | null;
  customer: ClassicCustomer;
  line_items: ClassicReturnLine[];
}

export interface ClassicReturnLookup {
  invoice: ClassicReturnInvoice | null;
  returned_quantities?: Record<string, number>;
}

export interface ClassicReturnBody {
  invoice_id: string;
  invoice_number: string;
  invoice_date: string;
  customer: ClassicCustomer;
  line_item: {
    product_id: string;
    product_name: string;
    serial_numbers: string[];
    purchased_quantity: number;
    return_quantity: number;
    unit_price: number;
  };
  merchandise_status: string;
  return_reason: string;
  condition_notes: string;
  internal_notes: string;
}

export interface ClassicExchangeBody {
  invoice_id: string;
  invoice_number: string;
  returned_product_id: string;
  return_quantity: number;
  replacement_product_id: string;
  replacement_quantity: number;
  return_reason: string;
  condition_notes: string;
  internal_notes: string;
}

/** A saved return or exchange as the older page prints it. */
export interface ClassicReturnReceiptRecord {
  id: string;
  return_number: string;
  created_at: string;
  action_type: string;
  merchandise_status: string;
  invoice_number: string;
  invoice_date: string;
  customer: ClassicCustomer;
  line_item: { product_id: string; product_name: string; return_quantity: number; unit_price: number };
  exchange_item: { product_id: string; product_name: string; sku?: string; exchange_quantity: number; unit_price: number } | null;
  return_reason: string;
  condition_notes: string;
  internal_notes: string;
  created_by: string;
}

export interface ReplacementProduct {
  product_id: string;
  name: string;
  sku: string;
  quantity: number;
  price: number;
}
