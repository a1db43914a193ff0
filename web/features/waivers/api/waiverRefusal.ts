import { WaiverError, type WaiverErrorCode } from './WaiverError';

/** A refusal of the local waivers service, worded by a key of the waivers texts. */
export function waiverRefusal(code: WaiverErrorCode, key: string, values?: Record<string, string | number>): WaiverError {
  return new WaiverError(code, { namespace: 'waivers', key, values });
}
