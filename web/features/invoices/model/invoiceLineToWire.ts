import { roundWireCents } from '../../../core/money/roundWireCents';

export interface InvoiceLineBody {
  tenant_inventory_id: string | null;
  snapshot_product_name: string;
  snapshot_unit_price: number;
  unit_price: number;
  quantity: number;
  subtotal: number;
  serial_units: string[];
  line_tax: number;
}

interface LineSource {
  productId?: string;
  productName: string;
  serialNumber?: string;
  quantity: number;
  unitPrice: number;
}

/** One line of a create or update body; its tax is the rounded subtotal at the invoice's rate. */
export function invoiceLineToWire(line: LineSource, subtotal: number, taxRatePercent: number): InvoiceLineBody {
  const roundedSubtotal = roundWireCents(subtotal);
  const unitPrice = roundWireCents(line.unitPrice);
  return {
    tenant_inventory_id: line.productId || null,
    snapshot_product_name: line.productName,
    snapshot_unit_price: unitPrice,
    unit_price: unitPrice,
    quantity: line.quantity,
    subtotal: roundedSubtotal,
    serial_units: line.serialNumber ? [line.serialNumber] : [],
    line_tax: roundWireCents((roundedSubtotal * taxRatePercent) / 100),
  };
}
