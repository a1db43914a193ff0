import { ReturnError, type ReturnErrorCode } from './ReturnError';

/** A refusal of the local returns service, worded by its key in the returns texts. */
export function returnRefusal(code: ReturnErrorCode, key: string, values?: Record<string, string | number>): ReturnError {
  return new ReturnError(code, { namespace: 'returns', key: `serviceErrors.${key}`, values });
}
