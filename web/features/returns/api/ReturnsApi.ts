import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionCaller } from '../../../core/session/sessionCaller';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import type { NewReturnInput } from '../model/NewReturnInput';
import type { ReturnDto } from '../model/ReturnDto';
import type { ReturnRecord, ReturnStatus } from '../model/ReturnRecord';
import { returnToWire } from '../model/returnToWire';
import { returnFromWire } from '../model/returnFromWire';
import { returnStatusToWire } from '../model/returnWireStatus';
import { returnsErrorVocabulary } from './returnsErrorVocabulary';
import { RETURN_PATHS } from './returnPaths';
import type { ReturnsService } from './ReturnsService';

/** The returns of one store over the REST service; the service decides which status changes it takes. */
export class ReturnsApi implements ReturnsService {
  private readonly request;

  constructor(
    session: InventoryHostApi,
    private readonly locationId?: string,
  ) {
    this.request = sessionCaller(session, (failure) => serviceErrorOf(failure, returnsErrorVocabulary));
  }

  async list(): Promise<ReturnRecord[]> {
    const path = this.locationId ? RETURN_PATHS.byLocation(this.locationId) : RETURN_PATHS.returns;
    return (await this.request<ReturnDto[]>(path)).map(returnFromWire);
  }

  async create(input: NewReturnInput): Promise<ReturnRecord> {
    return returnFromWire(await this.request<ReturnDto>(RETURN_PATHS.returns, { method: 'POST', body: jsonBody(returnToWire(input)) }));
  }

  /** The wire carries only the target status: outcome and note stay local. */
  async transition(id: string, target: ReturnStatus): Promise<ReturnRecord> {
    const body = jsonBody({ status: returnStatusToWire(target) });
    return returnFromWire(await this.request<ReturnDto>(RETURN_PATHS.status(id), { method: 'POST', body }));
  }

  async remove(id: string): Promise<void> {
    await this.request(RETURN_PATHS.one(id), { method: 'DELETE' });
  }
}
