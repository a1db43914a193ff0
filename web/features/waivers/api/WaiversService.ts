import type { NewWaiverInput } from '../model/NewWaiverInput';
import type { WaiverRecord } from '../model/WaiverRecord';
import type { WaiverSignatureInput } from '../model/WaiverSignatureInput';

/** A store's waivers; every failure is a WaiverError. Sign and void refuse a stale `rowVersion` when given one. */
export interface WaiversService {
  /** Every waiver; a signature image may be left out (null) of the list, `read` gives it. */
  list(): Promise<WaiverRecord[]>;
  /** One waiver whole, its signature image included. */
  read(id: string): Promise<WaiverRecord>;
  create(input: NewWaiverInput): Promise<WaiverRecord>;
  sign(id: string, input: WaiverSignatureInput, rowVersion?: number): Promise<WaiverRecord>;
  void(id: string, reason: string, rowVersion?: number): Promise<WaiverRecord>;
}
