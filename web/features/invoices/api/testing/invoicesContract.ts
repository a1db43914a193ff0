// What both invoices services promise, as one table run against each: the local one in the unit tests,
// the REST one against the stand-in. Each case starts from a store holding 3 units of one product.
import { expect } from 'vitest';
import { localDateIso } from '../../../../core/dates/localDateIso';
import { serviceContract, type ContractCase } from '../../../../core/service/testing/serviceContract';
import type { ProductsService, Product } from '../../../inventory/index';
import type { Invoice } from '../../model/Invoice';
import type { NewInvoiceInput } from '../../model/NewInvoiceInput';
import type { PaymentInput } from '../../model/PaymentInput';
import type { InvoicesService } from '../InvoicesService';

const UNITS = 3;
const PRICE = 12.5;

const widget: Product = {
  sku: 'CONTRACT-INV-1',
  name: 'Contract invoice widget',
  category: '',
  quantity: UNITS,
  reorderPoint: 0,
  unitPrice: PRICE,
  location: '',
  status: 'In stock',
  updatedAt: '',
  taxable: true,
};

interface Subject {
  invoices: InvoicesService;
  products: ProductsService;
  /** The product as the service stored it, with its id where the service gives one. */
  product: Product;
}

const day = (offset: number) => localDateIso(new Date(Date.now() + offset * 86_400_000));

function input({ product }: Subject, quantity = 2, overrides: Partial<NewInvoiceInput> = {}): NewInvoiceInput {
  const subtotal = PRICE * quantity;
  const taxAmount = Math.round(subtotal * 10) / 100;
  return {
    customerName: 'Contract Customer',
    customerEmail: 'contract@example.test',
    customerAddress: '',
    customerPhone: '',
    issueDate: day(0),
    dueDate: day(30),
    paymentOption: 'Cash',
    taxRate: 10,
    taxAmount,
    extraCosts: 5,
    subtotal,
    total: subtotal + taxAmount + 5,
    lines: [{ productId: product.id, productSku: product.sku, productName: product.name, custom: false, quantity, unitPrice: PRICE, subtotal }],
    ...overrides,
  };
}

const draft = (subject: Subject, quantity?: number) => subject.invoices.create(input(subject, quantity), 'draft');
const issued = (subject: Subject, quantity?: number) => subject.invoices.create(input(subject, quantity), 'create');
const units = async ({ products, product }: Subject) => (await products.getBySku(product.sku))?.quantity;
const listed = async ({ invoices }: Subject) => invoices.list();
const stored = async (subject: Subject, id: string): Promise<Invoice | undefined> => (await listed(subject)).find((invoice) => invoice.id === id);

/** Acts on an invoice the case arranged, and keeps it for `then`. */
function on(arrange: (subject: Subject) => Promise<Invoice>, act: (subject: Subject, invoice: Invoice) => Promise<unknown>) {
  const arranged = new WeakMap<Subject, Invoice>();
  return {
    act: async (subject: Subject) => {
      const invoice = await arrange(subject);
      arranged.set(subject, invoice);
      return act(subject, invoice);
    },
    arranged: (subject: Subject) => arranged.get(subject)!,
  };
}

const payment = (amount: number): PaymentInput => ({ amount, paidAt: day(0), method: 'Card', note: '' });
const UNKNOWN_ID = '5eed0000-0000-4000-8000-0000000fffff';

const staleUpdate = on(draft, async ({ invoices }, invoice) => {
  await invoices.update(invoice.id, { notes: 'First edit', rowVersion: invoice.rowVersion });
  return invoices.update(invoice.id, { notes: 'Second edit', rowVersion: invoice.rowVersion });
});
const currentUpdate = on(draft, ({ invoices }, invoice) => invoices.update(invoice.id, { notes: 'Edited', rowVersion: invoice.rowVersion }));
const issueDraft = on(draft, ({ invoices }, invoice) => invoices.transition(invoice.id, 'Sent'));
const cancelIssued = on(issued, ({ invoices }, invoice) => invoices.transition(invoice.id, 'Cancelled'));
const deleteDraft = on(draft, ({ invoices }, invoice) => invoices.remove(invoice.id));
const overpay = on(issued, ({ invoices }, invoice) => invoices.recordPayment(invoice.id, payment(invoice.balanceDue + 0.01), 'contract-over'));
const payInFull = on(issued, ({ invoices }, invoice) => invoices.recordPayment(invoice.id, payment(invoice.balanceDue), 'contract-full'));

const CASES: ContractCase<Subject>[] = [
  {
    title: 'a draft reads back with the amounts of its lines and takes no stock',
    act: (subject) => draft(subject),
    outcome: 'done',
    then: async (subject) => {
      const [created] = (await listed(subject)).filter((invoice) => invoice.customerName === 'Contract Customer');
      expect(created).toMatchObject({ status: 'Draft', subtotal: 25, tax: 2.5, extraCosts: 5, total: 32.5, balanceDue: 32.5, amountPaid: 0, number: expect.stringMatching(/^INV-\d{4}-\d{4}$/) });
      expect(created.lines.map((line) => [line.productName, line.quantity, line.unitPrice])).toEqual([[widget.name, 2, PRICE]]);
      expect(await units(subject)).toBe(UNITS);
    },
  },
  {
    title: 'a draft’s tax is each line’s tax rounded on its own, whatever total the form sent',
    act: (subject) => {
      const washer = { productSku: '', productName: 'Washer', custom: true, quantity: 1, unitPrice: 0.05, subtotal: 0.05 };
      return subject.invoices.create(input(subject, 1, { lines: [washer, washer], subtotal: 0.1, taxAmount: 0.01, total: 5.11 }), 'draft');
    },
    outcome: 'done',
    then: async (subject) => expect((await listed(subject)).find((invoice) => invoice.lines[0]?.productName === 'Washer')).toMatchObject({ subtotal: 0.1, tax: 0.02, total: 5.12 }),
  },
  {
    title: 'issuing a draft takes its units',
    act: issueDraft.act,
    outcome: 'done',
    then: async (subject) => {
      expect(await stored(subject, issueDraft.arranged(subject).id)).toMatchObject({ status: 'Sent', rowVersion: issueDraft.arranged(subject).rowVersion + 1 });
      expect(await units(subject)).toBe(UNITS - 2);
    },
  },
  {
    title: 'issuing more units than the store holds is refused; the draft stays, the stock does not move',
    act: (subject) => issued(subject, UNITS + 1),
    outcome: 'INVALID_TRANSITION',
    then: async (subject) => {
      expect((await listed(subject)).filter((invoice) => invoice.customerName === 'Contract Customer').map((invoice) => invoice.status)).toEqual(['Draft']);
      expect(await units(subject)).toBe(UNITS);
    },
  },
  {
    title: 'cancelling an issued invoice puts its units back',
    act: cancelIssued.act,
    outcome: 'done',
    then: async (subject) => {
      expect(await stored(subject, cancelIssued.arranged(subject).id)).toMatchObject({ status: 'Cancelled', balanceDue: 0 });
      expect(await units(subject)).toBe(UNITS);
    },
  },
  {
    title: 'an update at the version read moves the invoice one version on',
    act: currentUpdate.act,
    outcome: 'done',
    then: async (subject) => expect(await stored(subject, currentUpdate.arranged(subject).id)).toMatchObject({ notes: 'Edited', rowVersion: currentUpdate.arranged(subject).rowVersion + 1 }),
  },
  {
    title: 'an update from a version since moved on is a conflict and changes nothing',
    act: staleUpdate.act,
    outcome: 'CONFLICT',
    then: async (subject) => expect(await stored(subject, staleUpdate.arranged(subject).id)).toMatchObject({ notes: 'First edit', rowVersion: staleUpdate.arranged(subject).rowVersion + 1 }),
  },
  { title: 'an issued invoice’s lines do not change', act: on(issued, ({ invoices }, invoice) => invoices.update(invoice.id, { lines: [] })).act, outcome: 'INVALID_TRANSITION' },
  { title: 'an issued invoice’s contact changes', act: on(issued, ({ invoices }, invoice) => invoices.update(invoice.id, { customerPhone: '555-0100', invoiceDate: invoice.invoiceDate })).act, outcome: 'done' },
  {
    title: 'a cancelled invoice is final',
    act: on(issued, async ({ invoices }, invoice) => invoices.update((await invoices.transition(invoice.id, 'Cancelled')).id, { notes: 'again' })).act,
    outcome: 'INVALID_TRANSITION',
  },
  { title: 'an issued invoice is not issued again', act: on(issued, ({ invoices }, invoice) => invoices.transition(invoice.id, 'Sent')).act, outcome: 'INVALID_TRANSITION' },
  {
    title: 'a paid invoice is not cancelled',
    act: on(issued, async ({ invoices }, invoice) => {
      await invoices.recordPayment(invoice.id, payment(invoice.balanceDue), 'contract-paid');
      return invoices.transition(invoice.id, 'Cancelled');
    }).act,
    outcome: 'INVALID_TRANSITION',
  },
  {
    title: 'a line naming a product the workspace does not hold is refused',
    act: (subject) => subject.invoices.create(input(subject, 1, { lines: [{ productId: UNKNOWN_ID, productSku: 'CONTRACT-NONE', productName: 'Nothing', custom: false, quantity: 1, unitPrice: PRICE, subtotal: PRICE }] }), 'draft'),
    outcome: 'VALIDATION',
  },
  {
    title: 'a payment of the whole balance marks the invoice paid',
    act: payInFull.act,
    outcome: 'done',
    then: async (subject) => expect(await stored(subject, payInFull.arranged(subject).id)).toMatchObject({ status: 'Paid', balanceDue: 0, amountPaid: 32.5 }),
  },
  {
    title: 'a payment beyond the balance is a refused value and records nothing',
    act: overpay.act,
    outcome: 'VALIDATION',
    then: async (subject) => expect(await stored(subject, overpay.arranged(subject).id)).toMatchObject({ amountPaid: 0, payments: [] }),
  },
  { title: 'a payment of nothing is a refused value', act: on(issued, ({ invoices }, invoice) => invoices.recordPayment(invoice.id, payment(0), 'contract-zero')).act, outcome: 'VALIDATION' },
  { title: 'a draft takes no payment', act: on(draft, ({ invoices }, invoice) => invoices.recordPayment(invoice.id, payment(1), 'contract-draft')).act, outcome: 'INVALID_TRANSITION' },
  { title: 'a draft is not e-mailed', act: on(draft, ({ invoices }, invoice) => invoices.sendEmail(invoice.id)).act, outcome: 'INVALID_TRANSITION' },
  {
    title: 'an invoice without a customer e-mail is not e-mailed',
    act: (subject) => subject.invoices.create(input(subject, 1, { customerEmail: '' }), 'create').then((invoice) => subject.invoices.sendEmail(invoice.id)),
    outcome: 'VALIDATION',
  },
  {
    title: 'a draft is deleted',
    act: deleteDraft.act,
    outcome: 'done',
    then: async (subject) => expect(await stored(subject, deleteDraft.arranged(subject).id)).toBeUndefined(),
  },
  { title: 'an issued invoice is not deleted', act: on(issued, ({ invoices }, invoice) => invoices.remove(invoice.id)).act, outcome: 'INVALID_TRANSITION' },
  { title: 'deleting an unknown invoice is not found', act: ({ invoices }) => invoices.remove(UNKNOWN_ID), outcome: 'NOT_FOUND' },
  { title: 'issuing an unknown invoice is not found', act: ({ invoices }) => invoices.transition(UNKNOWN_ID, 'Sent'), outcome: 'NOT_FOUND' },
  { title: 'updating an unknown invoice is not found', act: ({ invoices }) => invoices.update(UNKNOWN_ID, { notes: 'x', rowVersion: 1 }), outcome: 'NOT_FOUND' },
];

/** Runs the table against invoices and products services made fresh for each case, for one store. */
export function invoicesContract(name: string, fresh: () => Promise<{ invoices: InvoicesService; products: ProductsService }>): void {
  serviceContract(`${name} keeps the invoices contract`, async () => {
    const services = await fresh();
    await services.products.create(widget);
    const product = await services.products.getBySku(widget.sku);
    if (!product) throw new Error(`no product ${widget.sku}`);
    return { ...services, product };
  }, CASES);
}
