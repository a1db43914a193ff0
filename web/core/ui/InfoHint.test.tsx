import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { expect, it, vi } from 'vitest';
import { InfoHint } from './InfoHint';

function renderInCard(onCardClick = vi.fn()) {
  render(
    <div role="button" tabIndex={0} onClick={onCardClick}>
      <InfoHint label="Reorder point" text="Stock at which to order more." />
    </div>,
  );
  return { button: screen.getByRole('button', { name: 'About Reorder point' }), tooltip: screen.getByRole('tooltip', { hidden: true }), onCardClick };
}

it('is named after its label and described by its tooltip', () => {
  const { button, tooltip } = renderInCard();
  expect(button.getAttribute('aria-describedby')).toBe(tooltip.id);
  expect(tooltip.textContent).toBe('Stock at which to order more.');
  expect(tooltip.hidden).toBe(true);
  expect(button.getAttribute('aria-expanded')).toBe('false');
});

it.each([
  { title: 'focus, then blur', show: (b: HTMLElement) => fireEvent.focus(b), hide: (b: HTMLElement) => fireEvent.blur(b) },
  {
    title: 'pointer entry, then leaving the wrapper',
    show: (b: HTMLElement) => fireEvent.pointerEnter(b),
    hide: (b: HTMLElement) => fireEvent.pointerLeave(b.parentElement!),
  },
  { title: 'focus, then Escape', show: (b: HTMLElement) => fireEvent.focus(b), hide: (b: HTMLElement) => fireEvent.keyDown(b, { key: 'Escape' }) },
])('shows and hides on $title', ({ show, hide }) => {
  const { button, tooltip } = renderInCard();
  show(button);
  expect(tooltip.hidden).toBe(false);
  expect(button.getAttribute('aria-expanded')).toBe('true');
  hide(button);
  expect(tooltip.hidden).toBe(true);
});

it('toggles on click without clicking the card around it', async () => {
  const { button, tooltip, onCardClick } = renderInCard();
  fireEvent.click(button);
  expect(tooltip.hidden).toBe(false);
  fireEvent.click(button);
  expect(tooltip.hidden).toBe(true);
  await userEvent.click(button);
  expect(onCardClick).not.toHaveBeenCalled();
});
