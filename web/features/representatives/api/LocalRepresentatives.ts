import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { keySlot, memberSlot, type CollectionSlot } from '../../../core/service/CollectionSlot';
import { LocalCollection } from '../../../core/service/LocalCollection';
import type { Representative } from '../model/Representative';
import type { RepresentativeValues } from '../model/RepresentativeValues';
import type { RepReturn, RepSale } from '../model/RepActivity';
import { parseRepDate, repMonthKey } from '../model/repDates';
import { changedTerms, withCurrentTerms } from '../model/repTerms';
import { validateRepresentative } from '../model/validateRepresentative';
import type { RepresentativesSeed } from './demoRepresentatives';
import { RepresentativeError } from './RepresentativeError';
import type { RepresentativesService } from './RepresentativesService';

/** The fields the service itself checks, in its order; e-mail and phone forms are the form's to check. */
const CHECKED_FIELDS = ['name', 'commissionRate', 'monthlyTarget'] as const;

const refusal = (code: 'NOT_FOUND' | 'VERSION_CONFLICT', key: string) => () => new RepresentativeError(code, { namespace: 'representatives', key });

function trimmed(values: RepresentativeValues): RepresentativeValues {
  return { ...values, name: values.name.trim(), email: values.email.trim(), phone: values.phone.trim(), notes: values.notes.trim() };
}

/** Members stored before terms were kept have none. */
const withTerms = (representative: Representative): Representative => ({ ...representative, terms: representative.terms ?? [] });

function withDefaults(sale: RepSale): RepSale {
  const netTotal = sale.netTotal ?? sale.total;
  const subtotal = sale.subtotal ?? sale.total;
  const payments = sale.payments ?? (sale.amountPaid ? [{ amount: sale.amountPaid, paidAt: sale.invoiceDate }] : []);
  return { ...sale, netTotal, subtotal, payments };
}

/** A field the service itself checks, refused as it refuses it. */
function fieldRefusal(values: RepresentativeValues): RepresentativeError | null {
  const errors = validateRepresentative(values, []);
  const field = CHECKED_FIELDS.find((name) => errors[name] !== undefined);
  return field ? new RepresentativeError('VALIDATION', { namespace: 'service', key: 'serviceErrors.VALIDATION' }, { field }) : null;
}

/** Another member's e-mail, in any letter case, refused as the service refuses it. */
function emailRefusal(values: RepresentativeValues, members: readonly Representative[], id?: string): RepresentativeError | null {
  const wanted = values.email.trim().toLowerCase();
  const taken = wanted !== '' && members.some((other) => other.id !== id && other.email.trim().toLowerCase() === wanted);
  return taken ? new RepresentativeError('DUPLICATE_EMAIL', { namespace: 'representatives', key: 'validation.emailTaken' }, { field: 'email' }) : null;
}

/** Throws the first refusal there is. */
function refuse(...refusals: (RepresentativeError | null)[]): void {
  const first = refusals.find((refusal) => refusal !== null);
  if (first) throw first;
}

/** The demo team of one store in local storage (`qmh_representatives_v1_<store>`: team, sales, returns), seeded on first read. */
export class LocalRepresentatives implements RepresentativesService {
  private readonly team: LocalCollection<Representative>;
  private readonly sales: LocalCollection<RepSale>;
  private readonly returns: CollectionSlot;

  constructor(storeId: string, seed: (storeId: string) => RepresentativesSeed, latencyMs?: number) {
    const stored = keySlot(new WorkspaceStore(storeId), `qmh_representatives_v1_${storeId}`);
    const notFound = refusal('NOT_FOUND', 'errors.notFound');
    this.team = new LocalCollection({ slot: memberSlot(stored, 'representatives'), seed: () => seed(storeId).representatives, idOf: (r) => r.id, notFound, stale: refusal('VERSION_CONFLICT', 'errors.conflict'), latencyMs });
    this.sales = new LocalCollection({ slot: memberSlot(stored, 'sales'), seed: () => seed(storeId).sales, idOf: (sale) => sale.id, notFound });
    // Read as stored: the demo team starts without returns.
    this.returns = memberSlot(stored, 'returns');
  }

  private members(): Representative[] {
    return this.team.all().map(withTerms);
  }

  async list(): Promise<Representative[]> {
    await this.team.settle();
    return this.members();
  }

  async create(values: RepresentativeValues): Promise<Representative> {
    await this.team.settle();
    refuse(fieldRefusal(values), emailRefusal(values, this.members()));
    const now = new Date().toISOString();
    return this.team.insert({
      ...trimmed(values),
      terms: withCurrentTerms([], values.monthlyTarget, values.commissionRate),
      id: `rep-${crypto.randomUUID()}`,
      rowVersion: 1,
      createdAt: now,
      updatedAt: now,
    });
  }

  async update(id: string, values: RepresentativeValues, rowVersion: number): Promise<Representative> {
    await this.team.settle();
    // In the service's order: the body, the record, the e-mail, then the version.
    refuse(fieldRefusal(values));
    this.team.get(id);
    refuse(emailRefusal(values, this.members(), id));
    return this.team.replace(
      id,
      (stored) => {
        const current = withTerms(stored);
        const termsChanged = values.monthlyTarget !== current.monthlyTarget || values.commissionRate !== current.commissionRate;
        const terms = termsChanged ? changedTerms(current, values.monthlyTarget, values.commissionRate) : current.terms;
        return { ...current, ...trimmed(values), terms, updatedAt: new Date().toISOString() };
      },
      rowVersion,
    );
  }

  async remove(id: string): Promise<void> {
    await this.team.settle();
    this.team.remove(id);
  }

  async listSales(from: Date): Promise<RepSale[]> {
    await this.team.settle();
    const start = parseRepDate(repMonthKey(from));
    return this.sales.all().map(withDefaults).filter((sale) => parseRepDate(sale.invoiceDate) >= start);
  }

  async listReturns(from: Date): Promise<RepReturn[]> {
    await this.team.settle();
    const stored = this.returns.read();
    return (Array.isArray(stored) ? (stored as RepReturn[]) : []).filter((line) => parseRepDate(line.returnedAt) >= from);
  }
}
