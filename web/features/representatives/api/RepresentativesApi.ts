import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionCaller, type SessionCall } from '../../../core/session/sessionCaller';
import { withQuery } from '../../../core/session/withQuery';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import type { InvoiceRecord } from '../../invoices/index';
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

  async listSales(from: Date): Promise<RepSale[]> {
    const records = await this.call<InvoiceRecord[]>(withQuery(REPRESENTATIVE_PATHS.invoices, [['start_date', repMonthKey(from)]]));
    return records.filter((record) => record.representative_id).map(repSaleFromWire);
  }

  async listReturns(from: Date): Promise<RepReturn[]> {
    const records = await this.call<RepReturnRecord[]>(REPRESENTATIVE_PATHS.returns);
    return records.flatMap((record) => {
      const line = repReturnFromWire(record);
      return line && parseRepDate(line.returnedAt) >= from ? [line] : [];
    });
  }
}
