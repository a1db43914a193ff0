import type { Representative } from '../model/Representative';
import type { RepSale } from '../model/RepActivity';

export interface RepresentativesSeed {
  representatives: Representative[];
  sales: RepSale[];
}

type Row = [name: string, phone: string, role: string, rate: number, target: number, status: 'Active' | 'Inactive', factor: number, note: string];

const ROSTERS: Readonly<Record<string, readonly Row[]>> = {
  main: [
    ['Marisol Peña', '(809) 555-0141', 'Sales Manager', 2.5, 60000, 'Active', 0.92, 'Leads the contractor accounts in the capital.'],
    ['Rafael Núñez', '(809) 555-0187', 'Account Executive', 3.5, 40000, 'Active', 1.12, ''],
    ['Yolanda Batista', '(829) 555-0123', 'Account Executive', 3, 35000, 'Active', 0.74, 'Covers the east coast hotels.'],
    ['Luis Almonte', '(849) 555-0168', 'Sales Associate', 4, 20000, 'Active', 1.05, ''],
    ['Carmen Féliz', '(809) 555-0110', 'Sales Associate', 3, 15000, 'Inactive', 0.6, 'On leave since spring.'],
  ],
  north: [
    ['Julián Taveras', '(809) 555-0132', 'Sales Manager', 2.5, 35000, 'Active', 1.02, 'Santiago and the Cibao valley.'],
    ['Esther Rosario', '(829) 555-0176', 'Account Executive', 3.5, 25000, 'Active', 0.84, ''],
    ['Óscar Liranzo', '(849) 555-0159', 'Sales Associate', 4, 12000, 'Active', 0, 'Joined this season; no accounts yet.'],
  ],
  express: [
    ['Patricia Guzmán', '(809) 555-0194', 'Sales Manager', 3, 18000, 'Active', 0.95, ''],
    ['Andrés Vargas', '(829) 555-0105', 'Sales Associate', 4, 10000, 'Active', 1.2, 'Weekend counter sales.'],
  ],
};

const INVOICE_BASE: Readonly<Record<string, number>> = { main: 4100, north: 5100, express: 6100 };

const CUSTOMERS = [
  'Cibao Builders Group',
  'Malecon Auto Repair',
  'Yaque Machinery',
  'Bávaro Resort Supply',
  'Ozama Logistics',
  'Colonial Hardware',
  'Samaná Marine',
  'Duarte Electric',
  'Walk-in customer',
];

const DEMO_EMAIL_DOMAIN = 'qmh-demo.example';

function emailOf(name: string): string {
  const first = name.split(' ')[0].toLowerCase().normalize('NFD').replace(/[\u0300-\u036f]/g, '');
  return `${first}@${DEMO_EMAIL_DOMAIN}`;
}

/** The same sequence for the same seed, in double-precision arithmetic. */
function generator(seed: number): () => number {
  let state = seed;
  return () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
}

function salesOf(id: string, row: Row, position: number, storeId: string, now: Date): Omit<RepSale, 'id' | 'invoiceNumber'>[] {
  const [, , , , target, status, factor] = row;
  const draw = generator(storeId.length * 97 + (position - 1) * 31 + 7);
  const sales: Omit<RepSale, 'id' | 'invoiceNumber'>[] = [];
  for (let back = 6; back >= 0; back--) {
    if (status === 'Inactive' && back <= 1) continue;
    const goal = target * factor * (0.75 + draw() * 0.5);
    const count = factor === 0 ? 0 : 3 + Math.floor(draw() * 4);
    const days = back === 0 ? now.getDate() : 28;
    for (let n = 0; n < count; n++) {
      const date = new Date(now.getFullYear(), now.getMonth() - back, 1 + Math.floor(draw() * days), 10);
      const amount = Math.round((goal / count) * (0.7 + draw() * 0.6));
      const r = draw();
      const saleStatus = back >= 2 || r < 0.55 ? 'Paid' : r < 0.85 ? 'Sent' : 'Overdue';
      const paid = saleStatus === 'Paid' ? amount : saleStatus === 'Sent' ? Math.round(amount * draw() * 0.5) : 0;
      const invoiceDate = date.toISOString();
      sales.push({
        representativeId: id,
        customerName: CUSTOMERS[Math.floor(draw() * 9)],
        invoiceDate,
        status: saleStatus,
        total: amount,
        subtotal: amount,
        netTotal: amount,
        amountPaid: paid,
        balanceDue: amount - paid,
        payments: paid > 0 ? [{ amount: paid, paidAt: invoiceDate }] : [],
      });
    }
  }
  return sales;
}

/** A store's demo team with six months of generated invoices; the same on every run of the same day. */
export function demoRepresentatives(storeId: string, now: Date = new Date()): RepresentativesSeed {
  const roster = ROSTERS[storeId] ?? ROSTERS.main;
  const base = INVOICE_BASE[storeId] ?? INVOICE_BASE.main;
  const representatives = roster.map((row, index): Representative => {
    const [name, phone, role, commissionRate, monthlyTarget, status, , notes] = row;
    const position = index + 1;
    const created = new Date(now.getFullYear() - 1, now.getMonth() - (position - 1), 10).toISOString();
    return { id: `rep-${storeId}-${position}`, name, email: emailOf(name), phone, notes, role, status, commissionRate, monthlyTarget, terms: [], rowVersion: 1, createdAt: created, updatedAt: created };
  });
  const sales = roster
    .flatMap((row, index) => salesOf(representatives[index].id, row, index + 1, storeId, now))
    .sort((a, b) => (a.invoiceDate < b.invoiceDate ? -1 : a.invoiceDate > b.invoiceDate ? 1 : 0))
    .map((sale, index) => {
      const number = base + index + 1;
      return { ...sale, id: `inv-${storeId}-${number}`, invoiceNumber: `INV-${parseYear(sale.invoiceDate)}-${number}` };
    });
  return { representatives, sales };
}

const parseYear = (iso: string) => new Date(iso).getFullYear();
