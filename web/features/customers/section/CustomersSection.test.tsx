import { fireEvent, screen, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { SectionIntent } from '../../../core/suite/SectionIntent';
import { renderInSuite } from '../../../core/suite/testing/renderInSuite';
import { CustomersSection } from './CustomersSection';

const showCustomer = (customerId: string): SectionIntent => ({ section: 'customers', action: 'show-customer', customerId });

async function searchedSection() {
  const onIntentHandled = vi.fn();
  const props = { onIntentHandled, onCreateInvoice: vi.fn() };
  const view = renderInSuite(<CustomersSection intent={null} {...props} />);
  await screen.findByText('Laura Penning');
  fireEvent.change(screen.getByRole('searchbox', { name: 'Search customers' }), { target: { value: 'Marcus' } });
  await waitFor(() => expect(screen.queryByText('Laura Penning')).toBeNull());
  return { ...view, props };
}

const drawerHeading = () => screen.queryByRole('heading', { level: 2 });

beforeEach(() => localStorage.clear());

describe('show-customer intents', () => {
  it.each([
    ['a customer of the directory resets the filters and opens its drawer', 'CUST-0198', 'Laura Penning'],
    ['an unknown id only resets the filters', 'CUST-9999', null],
  ])('%s', async (_name, id, opened) => {
    const { rerender, props } = await searchedSection();
    rerender(<CustomersSection intent={showCustomer(id)} {...props} />);
    await waitFor(() => expect(props.onIntentHandled).toHaveBeenCalledTimes(1));
    expect(screen.getByRole('searchbox', { name: 'Search customers' })).toHaveProperty('value', '');
    expect(await screen.findByText('Laura Penning', { selector: 'strong' })).toBeTruthy();
    expect(drawerHeading()?.textContent ?? null).toBe(opened);
  });
});
