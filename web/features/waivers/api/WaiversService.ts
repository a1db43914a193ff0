import type { NewWaiverInput } from '../model/NewWaiverInput';
import type { WaiverRecord } from '../model/WaiverRecord';
import type { WaiverSignatureInput } from '../model/WaiverSignatureInput';

/** A store's waivers; every failure is a WaiverError. Sign and void refuse a stale `rowVersion` when given one. */
export interface WaiversService {
  list(): Promise<WaiverRecord[]>;
  create(input: NewWaiverInput): Promise<WaiverRecord>;
  sign(id: string, input: WaiverSignatureInput, rowVersion?: number): Promise<WaiverRecord>;
  void(id: string, reason: string, rowVersion?: number): Promise<WaiverRecord>;
}
