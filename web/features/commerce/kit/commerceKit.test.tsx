import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { CommerceAlert } from './CommerceAlert';
import { CommerceFormFooter } from './CommerceFooters';
import { nameInitials, storeCurrencyFormat } from './commerceFormat';
import { CommerceModalFrame } from './CommerceModalFrame';

describe('commerce formats', () => {
  it.each([
    ['  maria   del  carmen ', 'MD'],
    ['outlet', 'O'],
    ['', ''],
  ])('initials of %j', (name, initials) => {
    expect(nameInitials(name)).toBe(initials);
  });

  it.each([
    ['es-DO', 'DOP', 1234.5, /RD\$|DOP/],
    ['en-US', 'NOPE!', 5, /^\$5\.00$/],
    ['xx-not-a-locale-@@', 'EUR', 5, /^\$5\.00$/],
  ])('%s %s', (locale, currency, amount, shown) => {
    expect(storeCurrencyFormat(locale, currency).format(amount)).toMatch(shown);
  });
});

describe('commerce widgets', () => {
  it.each([
    ['info', 'status'],
    ['warning', 'alert'],
    ['danger', 'alert'],
  ] as const)('a %s alert is announced as %s', (tone, role) => {
    render(<CommerceAlert tone={tone}>Saved</CommerceAlert>);
    expect(screen.getByRole(role).textContent).toBe('Saved');
    expect(screen.queryByRole('button', { name: 'Dismiss' })).toBeNull();
  });

  it('a busy footer reads Saving… and cannot submit; disabled alone keeps its label', () => {
    const { rerender } = render(<CommerceFormFooter onClose={() => undefined} submitLabel="Save changes" busy />);
    expect((screen.getByRole('button', { name: 'Saving…' }) as HTMLButtonElement).disabled).toBe(true);
    rerender(<CommerceFormFooter onClose={() => undefined} submitLabel="Save changes" disabled />);
    expect((screen.getByRole('button', { name: 'Save changes' }) as HTMLButtonElement).disabled).toBe(true);
  });

  it('closes on a press of the backdrop itself, not on one that starts inside', () => {
    const onClose = vi.fn();
    render(
      <CommerceModalFrame onClose={onClose}>
        <button type="button">Inside</button>
      </CommerceModalFrame>,
    );
    fireEvent.mouseDown(screen.getByRole('button', { name: 'Inside' }));
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.mouseDown(screen.getByRole('dialog').parentElement!);
    expect(onClose).toHaveBeenCalledTimes(1);
    fireEvent.keyDown(screen.getByRole('button', { name: 'Inside' }), { key: 'Escape' });
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});
