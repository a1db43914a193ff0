import type { ClassicContactFields } from '../../../../core/classic/contacts/ClassicContact';
import { optionalTexts } from '../../../../core/classic/contacts/optionalTexts';

/** The older body: the name trimmed; e-mail, phone and notes trimmed and left out when blank. Nothing else, so a save keeps role, state and earnings. */
export function classicRepresentativeToWire(fields: ClassicContactFields): Record<string, string> {
  return { name: fields.name.trim(), ...optionalTexts(fields, ['email', 'phone', 'notes']) };
}
