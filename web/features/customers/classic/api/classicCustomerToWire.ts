import type { ClassicContactFields } from '../../../../core/classic/contacts/ClassicContact';
import { optionalTexts } from '../../../../core/classic/contacts/optionalTexts';

/** The older body: name and e-mail trimmed; phone, address and notes trimmed and left out when blank. */
export function classicCustomerToWire(fields: ClassicContactFields): Record<string, string> {
  return { name: fields.name.trim(), email: fields.email.trim(), ...optionalTexts(fields, ['phone', 'address', 'notes']) };
}
