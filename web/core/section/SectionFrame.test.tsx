import { render, screen } from '@testing-library/react';
import { expect, it } from 'vitest';
import { SectionFrame, type SectionFrameProps } from './SectionFrame';

const HEADING = { eyebrow: 'Sales', title: 'Invoices', subtitle: 'Every invoice of Main Street.' };

it.each<{ title: string; props: Partial<SectionFrameProps>; tag: string; actions: string[]; details: string | null }>([
  { title: 'a section with its buttons', props: { actions: <button type="button">New invoice</button> }, tag: 'SECTION', actions: ['New invoice'], details: null },
  { title: 'a div without buttons', props: { as: 'div' }, tag: 'DIV', actions: [], details: null },
  {
    title: 'a section with more lines under the subtitle',
    props: { heading: { ...HEADING, details: <p className="ret-policy-line">Within 30 days.</p> }, actions: [<button key="a" type="button">Export</button>, <button key="b" type="button">New</button>] },
    tag: 'SECTION',
    actions: ['Export', 'New'],
    details: 'Within 30 days.',
  },
])('opens $title with the heading, then its body', ({ props, tag, actions, details }) => {
  const { container } = render(
    <SectionFrame className="inv-page" heading={HEADING} {...props}>
      <div data-testid="body" />
    </SectionFrame>,
  );
  const page = container.firstElementChild!;
  expect(page.tagName).toBe(tag);
  expect(page.className).toBe('page inv-page');
  const [heading, body] = [...page.children];
  expect(heading.className).toBe('page-heading');
  expect(body).toBe(screen.getByTestId('body'));
  expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Invoices');
  expect(heading.querySelector('.eyebrow')!.textContent).toBe('Sales');
  expect(screen.getByText('Every invoice of Main Street.')).toBeTruthy();
  expect(heading.querySelector('.ret-policy-line')?.textContent ?? null).toBe(details);
  expect([...heading.querySelectorAll('.page-actions button')].map((button) => button.textContent)).toEqual(actions);
  expect(heading.querySelector('.page-actions') !== null).toBe(actions.length > 0);
});
