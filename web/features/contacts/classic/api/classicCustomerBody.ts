import type { ClassicCustomerFields } from './ClassicCustomer';

/** The older body: name and e-mail trimmed; phone, address and notes trimmed and left out when blank. */
export function classicCustomerBody(fields: ClassicCustomerFields): Record<string, string> {
  const body: Record<string, string> = { name: fields.name.trim(), email: fields.email.trim() };
  for (const key of ['phone', 'address', 'notes'] as const) {
    const value = fields[key].trim();
    if (value) body[key] = value;
  }
  return body;
}
