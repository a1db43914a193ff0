import { isBlank } from '../../../core/forms/isBlank';
import type { SignatureMethod } from '../model/WaiverRecord';
import { waiverText } from '../rules/waiverText';

export interface SignatureFormValues {
  signerName: string;
  method: SignatureMethod;
  hasInk: boolean;
  agreed: boolean;
}

export function validateSignature(values: SignatureFormValues): Record<string, string> {
  const errors: Record<string, string> = {};
  const onScreen = values.method === 'On screen';
  if (isBlank(values.signerName)) errors.signerName = waiverText('signature.errors.signerName');
  if (onScreen && !values.hasInk) errors.signature = waiverText('signature.errors.signature');
  if (!values.agreed) errors.agreed = waiverText(onScreen ? 'signature.errors.agreedOnScreen' : 'signature.errors.agreedPaper');
  return errors;
}
