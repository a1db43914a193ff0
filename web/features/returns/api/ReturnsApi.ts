import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionCaller } from '../../../core/session/sessionCaller';
import type { NewReturnInput } from '../model/NewReturnInput';
import type { ReturnDto } from '../model/ReturnDto';
import type { ReturnRecord, ReturnStatus } from '../model/ReturnRecord';
import { toReturnBody } from '../model/toReturnBody';
import { toReturnRecord } from '../model/toReturnRecord';
import { toWireReturnStatus } from '../model/returnWireStatus';
import { mapReturnError } from './mapReturnError';
import { RETURN_PATHS } from './returnPaths';
import type { ReturnsService } from './ReturnsService';

/** The returns of one store over the REST service; the service decides which status changes it takes. */
export class ReturnsApi implements ReturnsService {
  private readonly request;

  constructor(
    session: InventoryHostApi,
    private readonly locationId?: string,
  ) {
    this.request = sessionCaller(session, mapReturnError);
  }

  async list(): Promise<ReturnRecord[]> {
    const path = this.locationId ? RETURN_PATHS.byLocation(this.locationId) : RETURN_PATHS.returns;
    return (await this.request<ReturnDto[]>(path)).map(toReturnRecord);
  }

  async create(input: NewReturnInput): Promise<ReturnRecord> {
    return toReturnRecord(await this.request<ReturnDto>(RETURN_PATHS.returns, { method: 'POST', body: jsonBody(toReturnBody(input)) }));
  }

  /** The wire carries only the target status: outcome and note stay local. */
  async transition(id: string, target: ReturnStatus): Promise<ReturnRecord> {
    const body = jsonBody({ status: toWireReturnStatus(target) });
    return toReturnRecord(await this.request<ReturnDto>(RETURN_PATHS.status(id), { method: 'POST', body }));
  }

  async remove(id: string): Promise<void> {
    await this.request(RETURN_PATHS.one(id), { method: 'DELETE' });
  }
}
