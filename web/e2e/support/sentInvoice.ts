import type { newWorkspaceOwner } from './newAccount';

type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;
const day = (fromToday: number) => new Date(Date.now() + fromToday * 86_400_000).toISOString().slice(0, 10);

/** A customer's sent invoice of $120, three days old; its number. */
export async function sentInvoice(owner: Owner, name: string, email: string) {
  const customer = (await owner.api('POST', '/api/v1/customers', { name, company: 'Firm 1', email, phone: '+1 215 555-0100', city: 'Erie', state: 'PA', address: null, status: 'ACTIVE' })) as { id: string };
  const invoice = (await owner.api('POST', '/api/v1/invoices', {
    // A new workspace has no locations yet: its one store is the whole workspace.
    location_id: null,
    customer_id: customer.id,
    invoice_date: day(-3),
    due_date: day(15),
    payment_terms: 'Net 18',
    fallback_tax_rate: '0',
    delivery_fee: '0',
    snapshot_customer_name: name,
    snapshot_customer_email: email,
    line_items: [{ tenant_inventory_id: null, snapshot_product_name: 'Site survey', snapshot_unit_price: 120, unit_price: 120, quantity: 1, subtotal: 120, serial_units: [], line_tax: 0 }],
  })) as { id: string; invoice_number: string };
  await owner.api('POST', `/api/v1/invoices/${invoice.id}/status`, { status: 'sent' });
  return invoice.invoice_number;
}
