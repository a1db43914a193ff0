import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionRequest } from '../../../core/session/sessionRequest';
import { withQuery } from '../../../core/session/withQuery';
import type { InvoiceRecord } from '../../invoices/model/InvoiceRecord';
import type { Representative } from '../model/Representative';
import type { RepresentativeRecord, RepReturnRecord } from '../model/RepresentativeRecord';
import type { RepresentativeValues } from '../model/RepresentativeValues';
import type { RepReturn, RepSale } from '../model/RepActivity';
import { representativeBody } from '../model/representativeBody';
import { representativeFromRecord } from '../model/representativeFromRecord';
import { parseRepDate, repMonthKey } from '../model/repDates';
import { repReturnFromRecord } from '../model/repReturnFromRecord';
import { repSaleFromRecord } from '../model/repSaleFromRecord';
import { REPRESENTATIVE_PATHS } from './representativePaths';
import type { RepresentativesService } from './RepresentativesService';
import { toRepresentativeError } from './toRepresentativeError';

/** The sales team on /api/v1/representatives, every failure as a RepresentativeError. */
export class RepresentativesApi implements RepresentativesService {
  constructor(private readonly session: InventoryHostApi) {}

  list(): Promise<Representative[]> {
    return this.call<RepresentativeRecord[]>(REPRESENTATIVE_PATHS.representatives).then((records) => records.map(representativeFromRecord));
  }

  create(values: RepresentativeValues): Promise<Representative> {
    return this.call<RepresentativeRecord>(REPRESENTATIVE_PATHS.representatives, { method: 'POST', body: jsonBody(representativeBody(values)) }).then(representativeFromRecord);
  }

  update(id: string, values: RepresentativeValues, rowVersion: number): Promise<Representative> {
    const body = { ...representativeBody(values), row_version: rowVersion };
    return this.call<RepresentativeRecord>(REPRESENTATIVE_PATHS.representative(id), { method: 'PUT', body: jsonBody(body) }).then(representativeFromRecord);
  }

  async remove(id: string): Promise<void> {
    await this.call(REPRESENTATIVE_PATHS.representative(id), { method: 'DELETE' });
  }

  async listSales(from: Date): Promise<RepSale[]> {
    const records = await this.call<InvoiceRecord[]>(withQuery(REPRESENTATIVE_PATHS.invoices, [['start_date', repMonthKey(from)]]));
    return records.filter((record) => record.representative_id).map(repSaleFromRecord);
  }

  async listReturns(from: Date): Promise<RepReturn[]> {
    const records = await this.call<RepReturnRecord[]>(REPRESENTATIVE_PATHS.returns);
    return records.flatMap((record) => {
      const line = repReturnFromRecord(record);
      return line && parseRepDate(line.returnedAt) >= from ? [line] : [];
    });
  }

  private async call<T>(path: string, init?: Parameters<typeof sessionRequest>[2]): Promise<T> {
    try {
      return await sessionRequest<T>(path, this.session, init);
    } catch (failure) {
      throw toRepresentativeError(failure);
    }
  }
}
