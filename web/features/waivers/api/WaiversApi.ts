import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionCaller } from '../../../core/session/sessionCaller';
import { withQuery } from '../../../core/session/withQuery';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import type { NewWaiverInput } from '../model/NewWaiverInput';
import { waiverToWire } from '../model/waiverToWire';
import { waiverFromWire } from '../model/waiverFromWire';
import type { WaiverRecord } from '../model/WaiverRecord';
import type { WaiverSignatureInput } from '../model/WaiverSignatureInput';
import type { WaiverPage, WaiverWire } from '../model/WaiverWire';
import { waiversErrorVocabulary } from './waiversErrorVocabulary';
import { WAIVER_PATHS } from './waiverPaths';
import type { WaiversService } from './WaiversService';

export const WAIVER_PAGE_SIZE = 200;
const MAX_PAGES = 50;

/** The workspace's waivers over the REST service; the server decides every rule. */
export class WaiversApi implements WaiversService {
  private readonly request;

  constructor(session: InventoryHostApi) {
    this.request = sessionCaller(session, (failure) => serviceErrorOf(failure, waiversErrorVocabulary));
  }

  async list(): Promise<WaiverRecord[]> {
    const waivers: WaiverRecord[] = [];
    for (let page = 0; page < MAX_PAGES; page += 1) {
      const path = withQuery(WAIVER_PATHS.waivers, [
        ['limit', WAIVER_PAGE_SIZE],
        ['offset', page * WAIVER_PAGE_SIZE],
        // The list shows no signature; an image is read with its waiver when a document shows it.
        ['omit', 'signatures'],
      ]);
      const { items, total } = await this.request<WaiverPage>(path);
      waivers.push(...items.map(waiverFromWire));
      if (items.length === 0 || waivers.length >= total) break;
    }
    return waivers;
  }

  async read(id: string): Promise<WaiverRecord> {
    return waiverFromWire(await this.request<WaiverWire>(WAIVER_PATHS.waiver(id)));
  }

  create(input: NewWaiverInput): Promise<WaiverRecord> {
    return this.post(WAIVER_PATHS.waivers, waiverToWire.create(input));
  }

  sign(id: string, input: WaiverSignatureInput, rowVersion?: number): Promise<WaiverRecord> {
    return this.post(WAIVER_PATHS.signature(id), waiverToWire.sign(input, rowVersion));
  }

  void(id: string, reason: string, rowVersion?: number): Promise<WaiverRecord> {
    return this.post(WAIVER_PATHS.void(id), waiverToWire.void(reason, rowVersion));
  }

  private async post(path: string, body: unknown): Promise<WaiverRecord> {
    return waiverFromWire(await this.request<WaiverWire>(path, { method: 'POST', body: jsonBody(body) }));
  }
}
