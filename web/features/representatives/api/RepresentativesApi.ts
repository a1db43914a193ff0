import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionCaller, type SessionCall } from '../../../core/session/sessionCaller';
import { withQuery } from '../../../core/session/withQuery';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import type { InvoiceActivityRecord, InvoiceRecord, WorkspaceInvoiceRead } from '../../invoices/index';
import type { Representative } from '../model/Representative';
import type { RepresentativeRecord, RepReturnRecord } from '../model/RepresentativeRecord';
import type { RepresentativeValues } from '../model/RepresentativeValues';
import type { RepReturn, RepSale } from '../model/RepActivity';
import { representativeToWire } from '../model/representativeToWire';
import { representativeFromWire } from '../model/representativeFromWire';
import { parseRepDate, repMonthKey } from '../model/repDates';
import { repReturnFromWire } from '../model/repReturnFromWire';
import { repSaleFromWire } from '../model/repSaleFromWire';
import { REPRESENTATIVE_PATHS } from './representativePaths';
import type { RepresentativesService } from './RepresentativesService';
import { REPRESENTATIVES_ERROR_VOCABULARY } from './representativesErrorVocabulary';

// The sales of each answer of the workspace's invoices, by the month they start at: an answer the service says is
// unchanged is the same answer, and gives the same sales.
const salesOfAnswer = new WeakMap<readonly InvoiceActivityRecord[], Map<string, RepSale[]>>();

function salesOf(records: readonly InvoiceActivityRecord[], since: string): RepSale[] {
  let bySince = salesOfAnswer.get(records);
  if (!bySince) salesOfAnswer.set(records, (bySince = new Map()));
  let sales = bySince.get(since);
  if (!sales) bySince.set(since, (sales = records.filter((record) => record.representative_id && record.invoice_date.slice(0, 10) >= since).map(repSaleFromWire)));
  return sales;
}

/** The sales team on /api/v1/representatives, every failure as a RepresentativeError. */
export class RepresentativesApi implements RepresentativesService {
  private readonly call: SessionCall;

  constructor(session: InventoryHostApi) {
    this.call = sessionCaller(session, (failure) => serviceErrorOf(failure, REPRESENTATIVES_ERROR_VOCABULARY));
  }

  list(): Promise<Representative[]> {
    return this.call<RepresentativeRecord[]>(REPRESENTATIVE_PATHS.representatives).then((records) => records.map(representativeFromWire));
  }

  create(values: RepresentativeValues): Promise<Representative> {
    return this.call<RepresentativeRecord>(REPRESENTATIVE_PATHS.representatives, { method: 'POST', body: jsonBody(representativeToWire(values)) }).then(representativeFromWire);
  }

  update(id: string, values: RepresentativeValues, rowVersion: number): Promise<Representative> {
    const body = { ...representativeToWire(values), row_version: rowVersion };
    return this.call<RepresentativeRecord>(REPRESENTATIVE_PATHS.representative(id), { method: 'PUT', body: jsonBody(body) }).then(representativeFromWire);
  }

  async remove(id: string): Promise<void> {
    await this.call(REPRESENTATIVE_PATHS.representative(id), { method: 'DELETE' });
  }

  async listSales(from: Date, workspaceInvoices?: WorkspaceInvoiceRead): Promise<RepSale[]> {
    const since = repMonthKey(from);
    const records = workspaceInvoices
      ? await this.mapFailure(workspaceInvoices())
      : await this.call<InvoiceRecord[]>(withQuery(REPRESENTATIVE_PATHS.invoices, [['start_date', since]]));
    return salesOf(records, since);
  }

  private async mapFailure<T>(read: Promise<T>): Promise<T> {
    try {
      return await read;
    } catch (failure) {
      throw serviceErrorOf(failure, REPRESENTATIVES_ERROR_VOCABULARY);
    }
  }

  async listReturns(from: Date): Promise<RepReturn[]> {
    const records = await this.call<RepReturnRecord[]>(REPRESENTATIVE_PATHS.returns);
    return records.flatMap((record) => {
      const line = repReturnFromWire(record);
      return line && parseRepDate(line.returnedAt) >= from ? [line] : [];
    });
  }
}
