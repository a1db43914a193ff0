import type { Representative } from '../model/Representative';
import type { RepPerformance, RepReturn, RepSale } from '../model/RepActivity';

export const aRepresentative = (overrides: Partial<Representative> = {}): Representative => ({
  id: 'rep-1',
  name: 'Marisol Peña',
  email: 'marisol@example.com',
  phone: '(207) 555-0101',
  notes: '',
  role: 'Sales Associate',
  status: 'Active',
  commissionRate: 3,
  monthlyTarget: 10000,
  terms: [],
  rowVersion: 1,
  createdAt: '2024-01-10T00:00:00.000Z',
  updatedAt: '2024-01-10T00:00:00.000Z',
  ...overrides,
});

export const aSale = (overrides: Partial<RepSale> = {}): RepSale => ({
  id: 'inv-1',
  invoiceNumber: 'INV-2025-0001',
  representativeId: 'rep-1',
  customerName: 'Cibao Builders',
  invoiceDate: '2025-05-10',
  status: 'Sent',
  total: 1000,
  subtotal: 1000,
  netTotal: 1000,
  amountPaid: 0,
  balanceDue: 1000,
  payments: [],
  ...overrides,
});

export const aReturn = (overrides: Partial<RepReturn> = {}): RepReturn => ({
  id: 'ret-1',
  representativeId: 'rep-1',
  invoiceId: 'inv-1',
  returnedAt: '2025-05-12T10:00:00.000Z',
  amount: 100,
  ...overrides,
});

export const someMetrics = (overrides: Partial<RepPerformance> = {}): RepPerformance => ({
  sales: 0,
  collected: 0,
  returned: 0,
  outstanding: 0,
  invoiceCount: 0,
  averageTicket: 0,
  target: 0,
  attainment: null,
  commission: 0,
  commissionRate: 3,
  lastSaleAt: null,
  ...overrides,
});
