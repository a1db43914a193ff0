import { z } from 'zod';
import { EMAIL_PATTERN } from '../../../core/forms/emailPattern';
import { translate } from '../../../core/i18n/translate';
import type { Customer } from '../model/Customer';
import { findCustomerByEmail } from '../model/findCustomerByEmail';

const message = (key: string) => translate('customers', `form.errors.${key}`);
const required = (key: string) => z.string().trim().min(1, message(key));

/** Built at every check, so its messages follow the language and the directory of the moment. */
export function customerFormSchema(others: readonly Customer[], editingId?: string) {
  return z.object({
    name: required('name'),
    email: required('email')
      .regex(EMAIL_PATTERN, message('emailInvalid'))
      .refine((email) => !findCustomerByEmail(others, email, editingId), message('emailTaken')),
    phone: required('phone'),
    location: required('city'),
    state: required('state'),
  });
}
