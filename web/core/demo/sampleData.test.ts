// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { DEMO_USER } from '../session/demoUser';
import { SAMPLE_ACTIVITY } from './sampleActivity';
import { SAMPLE_CUSTOMERS } from './sampleCustomers';
import { SAMPLE_INVOICE_CUSTOMERS } from './sampleInvoiceCustomers';
import { SAMPLE_INVOICES } from './sampleInvoices';
import { SAMPLE_PRODUCTS } from './sampleProducts';
import { SAMPLE_SHIPMENTS } from './sampleShipments';
import { SAMPLE_STAFF } from './sampleStaff';
import { SAMPLE_TRANSIT } from './sampleTransit';

const SKUS = new Set(SAMPLE_PRODUCTS.map((product) => product.sku));

function upcCheckDigit(first11: string): number {
  const sum = [...first11].reduce((total, digit, index) => total + Number(digit) * (index % 2 === 0 ? 3 : 1), 0);
  return (10 - (sum % 10)) % 10;
}

describe('demo sample data', () => {
  it('every SKU that shipments, transit and invoices mention is a sample product', () => {
    const mentioned = [
      ...SAMPLE_SHIPMENTS.map((row) => row.sku),
      ...Object.values(SAMPLE_TRANSIT).flatMap((seed) => seed.movements.map((row) => row.sku)),
      ...Object.values(SAMPLE_INVOICES).flatMap((rows) => rows.flatMap((row) => row.lines.map((line) => line.sku))),
    ];
    expect(mentioned.filter((sku) => !SKUS.has(sku))).toEqual([]);
  });

  it('products have the given shapes, and only QMH-1042 carries a valid UPC-A', () => {
    expect(SAMPLE_PRODUCTS).toHaveLength(7);
    for (const product of SAMPLE_PRODUCTS) {
      expect(product.sku).toMatch(/^QMH-\d{4}$/);
      expect(product.location).toMatch(/^[A-Z]-\d{2}-\d{2}$/);
      expect(product.updatedAt).toMatch(/^\d{4}-\d{2}-\d{2}$/);
    }
    const withBarcode = SAMPLE_PRODUCTS.filter((product) => product.barcode !== undefined);
    expect(withBarcode.map((product) => product.sku)).toEqual(['QMH-1042']);
    const code = withBarcode[0].barcode!;
    expect(code).toMatch(/^\d{12}$/);
    expect(Number(code[11])).toBe(upcCheckDigit(code.slice(0, 11)));
  });

  it('shipments carry their product names; activity points at real records', () => {
    for (const shipment of SAMPLE_SHIPMENTS) expect(shipment.product).toBe(SAMPLE_PRODUCTS.find((p) => p.sku === shipment.sku)!.name);
    expect(SAMPLE_ACTIVITY.filter((row) => row.reference.startsWith('INV-')).map((row) => row.activity)).toEqual(['Invoice created']);
    const shipmentIds = new Set(SAMPLE_SHIPMENTS.map((row) => row.id));
    const customerIds = new Set(SAMPLE_CUSTOMERS.map((row) => row.id));
    for (const row of SAMPLE_ACTIVITY) {
      if (row.reference.startsWith('SHP-')) expect(shipmentIds).toContain(row.reference);
      if (row.reference.startsWith('QMH-')) expect(SKUS).toContain(row.reference);
      if (row.reference.startsWith('CUST-')) expect(customerIds).toContain(row.reference);
    }
    for (const shipment of SAMPLE_SHIPMENTS.filter((row) => row.carrier !== 'QMH Fleet')) expect(shipment.trackingNumber).toMatch(/^[A-Z]{2,4}-\d{6}$/);
  });

  it('person 1 of the staff is the demo user, and every actor is on the staff', () => {
    expect(SAMPLE_STAFF).toHaveLength(7);
    expect(SAMPLE_STAFF[0]).toBe(DEMO_USER.name);
    const actors = [...SAMPLE_ACTIVITY.map((row) => row.user), ...Object.values(SAMPLE_TRANSIT).flatMap((seed) => seed.movements.map((row) => row.actor))];
    expect(actors.filter((name) => !SAMPLE_STAFF.includes(name))).toEqual([]);
  });

  it('transit moves only between the stock, Repair and the store\'s own locations, with serials of the moved SKU', () => {
    for (const seed of Object.values(SAMPLE_TRANSIT)) {
      const places = new Set(['INVENTORY', 'loc-repair', ...seed.locations.map((location) => location.id)]);
      for (const movement of seed.movements) {
        expect(places).toContain(movement.from);
        expect(places).toContain(movement.to);
        for (const serial of movement.serials) expect(serial).toMatch(new RegExp(`^DMO-${movement.sku.slice(4)}-\\d{4}$`));
        expect(movement.serials.length).toBeLessThanOrEqual(movement.quantity);
      }
    }
  });

  it('customers: 24 in the given order, four inactive, one independent, phones and cities of the given shapes', () => {
    expect(SAMPLE_CUSTOMERS.map((row) => row.id)).toEqual(
      '0198 0214 0231 0246 0253 0261 0270 0278 0283 0291 0302 0310 0317 0324 0331 0339 0346 0354 0362 0370 0377 0385 0392 0401'.split(' ').map((n) => `CUST-${n}`),
    );
    expect(SAMPLE_CUSTOMERS.filter((row) => row.status === 'Inactive').map((row) => row.id)).toEqual(['CUST-0253', 'CUST-0302', 'CUST-0346', 'CUST-0385']);
    expect(SAMPLE_CUSTOMERS.filter((row) => row.company === 'Independiente').map((row) => row.id)).toEqual(['CUST-0253']);
    for (const row of SAMPLE_CUSTOMERS) {
      expect(row.phone).toMatch(/^\+1 (215|412|610) 555-0\d{3}$/);
      expect(['Philadelphia', 'Pittsburgh', 'Allentown', 'Harrisburg', 'Erie']).toContain(row.city);
      expect(row.invoiceCount).toBeGreaterThanOrEqual(1);
      expect(row.invoiceCount).toBeLessThanOrEqual(25);
    }
  });

  it('invoices refer to their own store\'s customers; paid shares fit the statuses', () => {
    expect(Object.fromEntries(Object.entries(SAMPLE_INVOICE_CUSTOMERS).map(([store, rows]) => [store, rows.length]))).toEqual({ main: 5, north: 3, express: 3 });
    expect(SAMPLE_INVOICE_CUSTOMERS.express[2]).toEqual({ name: 'Walk-in customer', email: '', phone: '', address: '' });
    for (const [store, rows] of Object.entries(SAMPLE_INVOICES)) {
      const customers = SAMPLE_INVOICE_CUSTOMERS[store as keyof typeof SAMPLE_INVOICE_CUSTOMERS];
      for (const row of rows) {
        expect(row.customer).toBeLessThan(customers.length);
        if (row.status === 'Paid') expect(row.paidShare).toBe(1);
        if (row.status === 'Draft' || row.status === 'Cancelled') expect(row.paidShare).toBe(0);
      }
    }
    for (const row of Object.values(SAMPLE_INVOICE_CUSTOMERS).flat().filter((c) => c.phone)) expect(row.phone).toMatch(/^\((809|829|849)\) 555-0\d{3}$/);
    expect(Object.values(SAMPLE_INVOICES).map((rows) => rows.length)).toEqual([12, 5, 4]);
  });
});
