import { afterEach } from 'vitest';
import { anInvoice } from '../../invoices/testing';
import { LocalWaivers } from './LocalWaivers';
import { seedWaivers } from './seedWaivers';
import { waiversContract } from './testing/waiversContract';

afterEach(() => localStorage.clear());

const invoice = anInvoice();

let store = 0;
waiversContract('LocalWaivers', async () => {
  store += 1;
  return { service: new LocalWaivers(`contract-${store}`, { list: async () => [invoice] }, seedWaivers, 'Contract Clerk', { latencyMs: 0 }), invoiceId: invoice.id };
});
