import { localDateIso } from '../../../core/dates/localDateIso';
import { DEMO_USER } from '../../../core/session/demoUser';
import type { Store } from '../../../core/session/Store';
import type { Invoice } from '../../invoices/index';
import { returnValue, type ReturnRecord } from '../../returns/index';
import { DEFAULT_CHART } from '../model/defaultChart';
import type { JournalEntry, LinkedSource } from '../model/LedgerRecords';
import type { LedgerState } from '../model/LedgerState';
import { monthRange, monthlyPeriods } from '../rules/fiscalYears';
import { roundMoney } from '../rules/roundMoney';

/** The demo supplier the restocks are bought from. */
const DEMO_SUPPLIER = 'Ridgeline Tool Supply';
const SYSTEM_AUTHOR = 'System';
const MONTHS = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December'];

type SeedLine = [code: string, debit: number, credit: number, memo?: string];

interface SeedEntry {
  date: string;
  description: string;
  lines: SeedLine[];
  linked?: { type: LinkedSource; id: string; label: string };
  draft?: boolean;
}

const pad = (value: number, width = 2) => String(value).padStart(width, '0');
const debitCredit = (debitCode: string, creditCode: string, amount: number, memo?: string): SeedLine[] => [
  [debitCode, amount, 0, memo],
  [creditCode, 0, amount, memo],
];

/**
 * A sale books its total against subtotal and tax; whatever else the total holds (a delivery fee, say) is
 * other income, so the entry balances. A total below subtotal and tax takes the difference back from it.
 */
function saleLines(invoice: Invoice, cost: number): SeedLine[] {
  const rest = roundMoney(invoice.total - invoice.subtotal - invoice.tax);
  return [
    ['1100', invoice.total, 0],
    ['4000', 0, invoice.subtotal],
    ...(invoice.tax !== 0 ? [['2200', 0, invoice.tax] as SeedLine] : []),
    ...(rest > 0 ? [['4900', 0, rest] as SeedLine] : rest < 0 ? [['4900', -rest, 0] as SeedLine] : []),
    ['5000', cost, 0, 'Cost of items sold'],
    ['1200', 0, cost],
  ];
}

function monthEntries(m: number, year: number, today: string, isCurrent: boolean, scale: (x: number) => number): SeedEntry[] {
  const day = (d: number) => {
    const month = monthRange(year, m + 1);
    return `${month.start.slice(0, 8)}${pad(Math.min(d, Number(month.end.slice(8))))}`;
  };
  const name = MONTHS[m];
  const base = scale(24000 * (1 + 0.09 * Math.sin(1.3 * m)));
  const sales = isCurrent ? roundMoney((base * Number(today.slice(8))) / 30) : base;
  const service = roundMoney(sales * 0.15);
  const goods = roundMoney(sales - service);
  const cost = roundMoney(goods * 0.58);
  const restock = roundMoney(base * 0.5);
  const receipt = `GR-${year}-${pad(m + 1)}`;
  return [
    {
      date: isCurrent ? today : day(28),
      description: `POS sales summary — ${name}${isCurrent ? ' (month to date)' : ''}`,
      lines: [['1010', sales, 0, 'Card and transfer deposits'], ['4000', 0, goods], ['4100', 0, service], ['5000', cost, 0], ['1200', 0, cost]],
    },
    { date: day(8), description: `Supplier restock — ${name}`, linked: { type: 'goods_receipt', id: receipt, label: receipt }, lines: [['1200', restock, 0], ['2000', 0, restock, DEMO_SUPPLIER]] },
    ...(isCurrent ? [] : [{ date: day(22), description: `Pay ${DEMO_SUPPLIER} — ${receipt}`, lines: debitCredit('2000', '1010', restock) }]),
    { date: day(1), description: `Rent — ${name}`, lines: debitCredit('6000', '1010', scale(2400)) },
    { date: day(5), description: 'POS & accounting software', lines: debitCredit('6300', '2100', scale(310)) },
    { date: day(10), description: `Electricity & water — ${name}`, lines: debitCredit('6200', '1010', scale(460 + 70 * Math.sin(m))) },
    { date: day(15), description: `Payroll — first half of ${name}`, lines: debitCredit('6100', '1010', scale(3000)) },
    { date: day(20), description: 'Delivery van fuel', lines: debitCredit('6400', '2100', scale(640)) },
    { date: day(26), description: 'Credit card payment', lines: debitCredit('2100', '1010', scale(950)) },
    { date: day(31), description: `Payroll — second half of ${name}`, lines: debitCredit('6100', '1010', scale(3000)) },
    { date: day(31), description: 'Monthly bank fees', lines: debitCredit('6900', '1010', scale(35)) },
    ...(m % 3 === 0 ? [{ date: day(3), description: 'Quarterly insurance', lines: debitCredit('6700', '1300', scale(600)) }] : []),
  ];
}

function invoiceEntries(invoices: readonly Invoice[]): SeedEntry[] {
  return invoices
    .filter((invoice) => invoice.status !== 'Draft' && invoice.status !== 'Cancelled')
    .flatMap((invoice) => {
      const cost = roundMoney(invoice.subtotal * 0.58);
      const sale: SeedEntry = {
        date: invoice.invoiceDate,
        description: `Sale to ${invoice.customerName}`,
        linked: { type: 'invoice', id: invoice.id, label: invoice.number },
        lines: saleLines(invoice, cost),
      };
      const payments = invoice.payments.map<SeedEntry>((payment) => ({
        date: payment.paidAt.slice(0, 10),
        description: `${payment.method} payment from ${invoice.customerName}`,
        linked: { type: 'invoice_payment', id: invoice.id, label: invoice.number },
        lines: debitCredit(payment.method === 'Cash' ? '1000' : '1010', '1100', payment.amount),
      }));
      return [sale, ...payments];
    });
}

function storeCreditEntries(returns: readonly ReturnRecord[]): SeedEntry[] {
  return returns
    .filter((record) => record.resolution === 'Store credit')
    .map((record) => {
      const value = roundMoney(returnValue(record));
      return {
        date: record.createdAt.slice(0, 10),
        description: `Store credit for ${record.customerName} (${record.invoiceNumber})`,
        linked: { type: 'credit_memo', id: record.id, label: record.number },
        lines: [['4000', value, 0, `${record.returnedQuantity} × ${record.productName}`], ['2300', 0, value]],
      };
    });
}

const MISPOSTED = 'Office supplies — printer paper and toner';

/**
 * The demo ledger of a store as of `now`: its opening balances, a year of generated business to date, its
 * own invoices and store credits, a corrected mis-posting and two drafts; nothing dated after today.
 */
export function seedAccounting(store: Pick<Store, 'id' | 'revenueFactor'>, invoices: readonly Invoice[], returns: readonly ReturnRecord[], now: Date = new Date()): LedgerState {
  const year = now.getFullYear();
  const today = localDateIso(now);
  const currentMonth = now.getMonth();
  const scale = (x: number) => roundMoney(x * store.revenueFactor);
  const accountId = (code: string) => `acc-${store.id}-${code}`;
  const chartStamp = `${year - 1}-12-15T12:00:00.000Z`;

  const previous = currentMonth === 0 ? 0 : currentMonth - 1;
  const inPrevious = (d: number) => `${year}-${pad(previous + 1)}-${pad(d)}`;
  const misposting: SeedEntry = { date: inPrevious(12), description: MISPOSTED, lines: debitCredit('6500', '2100', scale(185)) };
  const correction: SeedEntry = { date: inPrevious(13), description: 'Reversal of office supplies posted to Advertising', lines: debitCredit('2100', '6500', scale(185)) };

  const made: SeedEntry[] = [
    {
      date: `${year - 1}-12-31`,
      description: 'Opening balances',
      lines: [
        ['1000', scale(3500), 0],
        ['1010', scale(42000), 0],
        ['1200', scale(68000), 0],
        ['1300', scale(2400), 0],
        ['1500', scale(18000), 0],
        ['3000', 0, scale(100000)],
        ['3100', 0, scale(33900)],
      ],
    },
    ...Array.from({ length: currentMonth + 1 }, (_, m) => monthEntries(m, year, today, m === currentMonth, scale)).flat(),
    ...invoiceEntries(invoices),
    ...storeCreditEntries(returns),
    misposting,
    correction,
    { date: inPrevious(13), description: MISPOSTED, lines: debitCredit('6800', '2100', scale(185)) },
    {
      date: today,
      description: `Accrued utilities — ${MONTHS[currentMonth]}`,
      draft: true,
      lines: [['6200', scale(480), 0, 'Estimate; bill arrives next month'], ['2000', 0, scale(480)]],
    },
    { date: today, description: 'Owner contribution — new tire balancer', draft: true, lines: debitCredit('1500', '3000', scale(4200)) },
  ];

  const kept = made.filter((entry) => entry.date <= today).sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  const entries = kept.map((seed, index): JournalEntry => {
    const k = index + 1;
    const stamp = `${seed.date}T${pad(9 + (index % 8))}:00:00.000Z`;
    const automatic = seed.linked?.type === 'invoice' || seed.linked?.type === 'invoice_payment';
    return {
      id: `je-${store.id}-${k}`,
      number: `JE-${pad(k, 4)}`,
      date: seed.date,
      description: seed.description,
      status: seed.draft ? 'Draft' : 'Posted',
      linkedType: seed.linked?.type ?? null,
      linkedId: seed.linked?.id ?? null,
      linkedLabel: seed.linked?.label ?? null,
      reversesId: null,
      reversedById: null,
      createdBy: automatic ? SYSTEM_AUTHOR : DEMO_USER.name,
      createdAt: stamp,
      updatedAt: stamp,
      lines: seed.lines.map(([code, debit, credit, memo], line) => ({
        id: `jl-${store.id}-${k}-${line + 1}`,
        accountId: accountId(code),
        debit: roundMoney(debit),
        credit: roundMoney(credit),
        memo: memo ?? '',
      })),
    };
  });

  const reversed = entries[kept.indexOf(misposting)];
  const reversal = entries[kept.indexOf(correction)];
  if (reversed && reversal) {
    reversed.reversedById = reversal.id;
    reversal.reversesId = reversed.id;
    reversal.description = `Reversal of ${reversed.number}: ${reversed.description}`;
  }

  const lastClosable = monthRange(year, currentMonth + 1, -2).end;
  const years = [year - 1, year].map((label) => ({ id: `fy-${store.id}-${label}`, label: `FY${label}`, startMonth: 1 }));
  const periods = years.flatMap((fiscalYear, index) =>
    monthlyPeriods(fiscalYear, year - 1 + index).map((period) => ({ ...period, isClosed: index === 0 || period.end <= lastClosable })),
  );

  return {
    accounts: DEFAULT_CHART.map((row) => ({
      id: accountId(row.code),
      code: row.code,
      name: row.name,
      type: row.type,
      subtype: row.subtype,
      parentId: null,
      isDefault: row.isDefault,
      isActive: row.code !== '6500',
      rowVersion: 1,
      createdAt: chartStamp,
      updatedAt: chartStamp,
    })),
    entries: entries.reverse(),
    years,
    periods,
  };
}
