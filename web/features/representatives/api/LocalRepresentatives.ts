import type { Representative } from '../model/Representative';
import type { RepresentativeValues } from '../model/RepresentativeValues';
import type { RepReturn, RepSale } from '../model/RepActivity';
import { parseRepDate, repMonthKey } from '../model/repDates';
import { repText } from '../model/repText';
import { changedTerms, withCurrentTerms } from '../model/repTerms';
import { validateRepresentative } from '../model/validateRepresentative';
import type { RepresentativesSeed } from './demoRepresentatives';
import { RepresentativeError } from './RepresentativeError';
import type { RepresentativesService } from './RepresentativesService';

export const LOCAL_REP_DELAY_MS = 250;

const FIELD_ORDER = ['name', 'email', 'phone', 'commissionRate', 'monthlyTarget'] as const;

interface Stored {
  representatives: Representative[];
  sales: RepSale[];
  returns?: RepReturn[];
}

const wait = () => new Promise((resolve) => setTimeout(resolve, LOCAL_REP_DELAY_MS));

function trimmed(values: RepresentativeValues): RepresentativeValues {
  return { ...values, name: values.name.trim(), email: values.email.trim(), phone: values.phone.trim(), notes: values.notes.trim() };
}

function withDefaults(sale: RepSale): RepSale {
  const netTotal = sale.netTotal ?? sale.total;
  const subtotal = sale.subtotal ?? sale.total;
  const payments = sale.payments ?? (sale.amountPaid ? [{ amount: sale.amountPaid, paidAt: sale.invoiceDate }] : []);
  return { ...sale, netTotal, subtotal, payments };
}

/** The demo team of one store in local storage, seeded on first read. */
export class LocalRepresentatives implements RepresentativesService {
  constructor(
    private readonly storeId: string,
    private readonly seed: (storeId: string) => RepresentativesSeed,
    private readonly storage: Storage = localStorage,
  ) {}

  private get key(): string {
    return `qmh_representatives_v1_${this.storeId}`;
  }

  async list(): Promise<Representative[]> {
    await wait();
    return this.read().representatives;
  }

  async create(values: RepresentativeValues): Promise<Representative> {
    await wait();
    const stored = this.read();
    this.validate(values, stored.representatives);
    const now = new Date().toISOString();
    const created: Representative = {
      ...trimmed(values),
      terms: withCurrentTerms([], values.monthlyTarget, values.commissionRate),
      id: `rep-${crypto.randomUUID()}`,
      rowVersion: 1,
      createdAt: now,
      updatedAt: now,
    };
    this.write({ ...stored, representatives: [created, ...stored.representatives] });
    return created;
  }

  async update(id: string, values: RepresentativeValues, rowVersion: number): Promise<Representative> {
    await wait();
    const stored = this.read();
    const current = stored.representatives.find((representative) => representative.id === id);
    if (!current) throw new RepresentativeError('NOT_FOUND', repText('errors.notFound'));
    if (current.rowVersion !== rowVersion) throw new RepresentativeError('VERSION_CONFLICT', repText('errors.conflict'));
    this.validate(values, stored.representatives, id);
    const termsChanged = values.monthlyTarget !== current.monthlyTarget || values.commissionRate !== current.commissionRate;
    const updated: Representative = {
      ...current,
      ...trimmed(values),
      terms: termsChanged ? changedTerms(current, values.monthlyTarget, values.commissionRate) : current.terms,
      rowVersion: current.rowVersion + 1,
      updatedAt: new Date().toISOString(),
    };
    this.write({ ...stored, representatives: stored.representatives.map((representative) => (representative.id === id ? updated : representative)) });
    return updated;
  }

  async remove(id: string): Promise<void> {
    await wait();
    const stored = this.read();
    if (!stored.representatives.some((representative) => representative.id === id)) throw new RepresentativeError('NOT_FOUND', repText('errors.notFound'));
    this.write({ ...stored, representatives: stored.representatives.filter((representative) => representative.id !== id) });
  }

  async listSales(from: Date): Promise<RepSale[]> {
    await wait();
    const start = parseRepDate(repMonthKey(from));
    return this.read().sales.filter((sale) => parseRepDate(sale.invoiceDate) >= start);
  }

  async listReturns(from: Date): Promise<RepReturn[]> {
    await wait();
    return (this.read().returns ?? []).filter((line) => parseRepDate(line.returnedAt) >= from);
  }

  private validate(values: RepresentativeValues, representatives: Representative[], id?: string): void {
    const errors = validateRepresentative(values, representatives, id);
    if (errors.email === repText('validation.emailTaken')) throw new RepresentativeError('DUPLICATE_EMAIL', errors.email);
    const first = FIELD_ORDER.map((field) => errors[field]).find((message) => message !== undefined);
    if (first) throw new RepresentativeError('VALIDATION', first);
  }

  private read(): Stored {
    const parsed = this.parse();
    if (parsed) return parsed;
    const seeded = this.seed(this.storeId);
    this.write(seeded);
    return seeded;
  }

  private parse(): Stored | null {
    try {
      const value = JSON.parse(this.storage.getItem(this.key) ?? 'null') as Partial<Stored> | null;
      if (!value || !Array.isArray(value.representatives) || !Array.isArray(value.sales)) return null;
      return {
        representatives: value.representatives.map((representative) => ({ ...representative, terms: representative.terms ?? [] })),
        sales: value.sales.map(withDefaults),
        returns: value.returns,
      };
    } catch {
      return null;
    }
  }

  private write(value: Stored): void {
    this.storage.setItem(this.key, JSON.stringify(value));
  }
}
