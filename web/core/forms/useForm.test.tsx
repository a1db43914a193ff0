import { act, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { z } from 'zod';
import { setModuleLanguage } from '../i18n/moduleLanguage';
import { FieldError } from './FieldError';
import type { FieldErrors } from './fieldErrors';
import { FormErrorSummary } from './FormErrorSummary';
import { schemaErrors } from './schemaErrors';
import { useForm } from './useForm';

interface Values {
  name: string;
  email: string;
}

// Reports email before name although name comes first on the page.
const validate = (v: Values): FieldErrors => {
  const errors: FieldErrors = {};
  if (!v.email.includes('@')) errors.email = 'Enter an e-mail address';
  if (!v.name) errors.name = 'Enter a name';
  return errors;
};

function CustomerForm({ onSaved }: { onSaved: () => void }) {
  const [values, setValues] = useState<Values>({ name: '', email: '' });
  const form = useForm(validate, values);
  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        if (form.check()) onSaved();
      }}
    >
      <label>
        Name
        <input value={values.name} onChange={(e) => setValues({ ...values, name: e.target.value })} {...form.field('name')} />
      </label>
      <FieldError form={form} name="name" />
      <label>
        Email
        <input value={values.email} onChange={(e) => setValues({ ...values, email: e.target.value })} {...form.field('email')} />
      </label>
      <FieldError form={form} name="email" />
      <FormErrorSummary form={form} />
      <button type="submit">Save</button>
      <button type="button" onClick={form.reset}>
        Reset
      </button>
    </form>
  );
}

beforeEach(() => {
  Element.prototype.scrollIntoView = vi.fn();
});
afterEach(() => setModuleLanguage('en'));

describe('useForm', () => {
  it('marks nothing while typing before the first attempt', async () => {
    render(<CustomerForm onSaved={() => {}} />);
    await userEvent.type(screen.getByLabelText('Email'), 'x');
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.getByLabelText('Email').getAttribute('aria-invalid')).toBeNull();
  });

  it('on a failed attempt counts the fields, focuses the first one reported and follows later edits', async () => {
    const onSaved = vi.fn();
    render(<CustomerForm onSaved={onSaved} />);
    await userEvent.click(screen.getByRole('button', { name: 'Save' }));
    expect(screen.getByRole('alert').textContent).toBe('Check the 2 highlighted fields.');
    const email = screen.getByLabelText('Email');
    await waitFor(() => expect(document.activeElement).toBe(email));
    expect(email.getAttribute('aria-invalid')).toBe('true');
    const describedBy = email.getAttribute('aria-describedby')!;
    expect(document.getElementById(describedBy)?.textContent).toBe('Enter an e-mail address');

    await userEvent.type(email, 'a@b.c');
    expect(screen.getByRole('alert').textContent).toBe('Check the highlighted field.');
    expect(email.getAttribute('aria-invalid')).toBeNull();
    expect(email.getAttribute('aria-describedby')).toBeNull();

    await userEvent.type(screen.getByLabelText('Name'), 'Ana');
    expect(screen.queryByRole('alert')).toBeNull();
    await userEvent.click(screen.getByRole('button', { name: 'Save' }));
    expect(onSaved).toHaveBeenCalledTimes(1);
  });

  it('shows the summary in Spanish with the suite language', async () => {
    render(<CustomerForm onSaved={() => {}} />);
    act(() => setModuleLanguage('es'));
    await userEvent.click(screen.getByRole('button', { name: 'Save' }));
    expect(screen.getByRole('alert').textContent).toBe('Revisa los 2 campos marcados.');
  });

  it('unmarks everything on reset', async () => {
    render(<CustomerForm onSaved={() => {}} />);
    await userEvent.click(screen.getByRole('button', { name: 'Save' }));
    await userEvent.click(screen.getByRole('button', { name: 'Reset' }));
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.queryByText('Enter a name')).toBeNull();
  });

  it('gives each form its own field keys', () => {
    render(
      <>
        <CustomerForm onSaved={() => {}} />
        <CustomerForm onSaved={() => {}} />
      </>,
    );
    const keys = screen.getAllByLabelText('Name').map((input) => input.getAttribute('data-field'));
    expect(new Set(keys).size).toBe(2);
    expect(keys[0]).toMatch(/:name$/);
  });
});

describe('schemaErrors', () => {
  const schema = z
    .object({
      name: z.string().min(1, 'Enter a name').max(3, 'Too long'),
      lines: z.array(z.object({ quantity: z.number().positive('Must be positive') })),
      email: z.string().regex(/@/, 'Not an e-mail').min(5, 'Too short'),
    })
    .refine((v) => v.name !== 'bad', 'The whole value is wrong');

  it.each<{ title: string; value: unknown; errors: FieldErrors }>([
    { title: 'a valid value', value: { name: 'Ana', lines: [{ quantity: 1 }], email: 'a@b.cd' }, errors: {} },
    {
      title: 'nested issues as dotted paths, first message per field',
      value: { name: '', lines: [{ quantity: 1 }, { quantity: -2 }], email: 'x' },
      errors: { name: 'Enter a name', 'lines.1.quantity': 'Must be positive', email: 'Not an e-mail' },
    },
    { title: 'an issue about the whole value', value: { name: 'bad', lines: [], email: 'a@b.cd' }, errors: {} },
  ])('$title', ({ value, errors }) => {
    const found = schemaErrors(schema, value);
    expect(found).toEqual(errors);
    expect(Object.keys(found)).toEqual(Object.keys(errors));
  });
});
