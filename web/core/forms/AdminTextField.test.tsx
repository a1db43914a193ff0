import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { expect, it, vi } from 'vitest';
import { AdminTextField } from './AdminTextField';

it.each([
  { wide: false, className: 'adm-field' },
  { wide: true, className: 'adm-field adm-field--wide' },
])('ties its label to the input and reports each edit (wide: $wide)', async ({ wide, className }) => {
  const onChange = vi.fn();
  render(<AdminTextField label="Workspace name" value="" onChange={onChange} wide={wide} maxLength={4} />);
  const input = screen.getByLabelText('Workspace name');
  expect(input.className).toBe('adm-input');
  expect(input.parentElement!.className).toBe(className);
  await userEvent.type(input, 'ab');
  expect(onChange.mock.calls).toEqual([['a'], ['b']]);
  expect(input.getAttribute('maxlength')).toBe('4');
});
