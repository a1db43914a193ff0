import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { BusinessContext } from '../../../core/session/businessContextValue';
import { renderInSuite } from '../../../core/suite/testing/renderInSuite';
import type { RepPeriod } from '../model/repPeriods';
import { aRepresentative, aReturn, aSale } from '../testing/aRepresentative';
import { AttainmentBar } from './AttainmentBar';
import { RepresentativeDrawer } from './RepresentativeDrawer';
import { RepresentativeForm } from './RepresentativeForm';

describe('AttainmentBar', () => {
  it.each([
    [10.004, '999%+', '100%', 'good'],
    [0.7, '70%', '70%', 'warn'],
    [0.69, '69%', '69%', 'low'],
  ])('shows %d as %s with a %s fill in the %s tone', (attainment, text, width, tone) => {
    const { container } = render(<AttainmentBar attainment={attainment} />);
    expect(screen.getByText(text).className).toContain(`rep-attainment-value--${tone}`);
    expect(container.querySelector<HTMLElement>(`.rep-attainment-fill--${tone}`)?.style.width).toBe(width);
  });

  it('reads No target without a target', () => {
    render(<AttainmentBar attainment={null} />);
    expect(screen.getByText('No target')).toBeTruthy();
  });
});

function formAs(role: string, representative = null as ReturnType<typeof aRepresentative> | null) {
  const onClose = vi.fn();
  renderInSuite(
    <BusinessContext.Provider value={{ name: 'Someone', role, onLogout: async () => undefined }}>
      <RepresentativeForm representative={representative} existing={[]} onClose={onClose} onSubmit={vi.fn()} />
    </BusinessContext.Provider>,
  );
  return { onClose, rate: screen.getByLabelText('Commission (% of collected)') as HTMLInputElement, target: screen.getByLabelText(/^Monthly sales target/) as HTMLInputElement };
}

describe('RepresentativeForm', () => {
  it.each([
    ['Staff', '0', '0', true],
    ['Administrator', '3', '15000', false],
    ['', '3', '15000', false],
  ])('a new representative for the role "%s" starts at rate %s and target %s, locked: %s', (role, rate, target, locked) => {
    const form = formAs(role);
    expect([form.rate.value, form.target.value, form.rate.disabled, form.target.disabled]).toEqual([rate, target, locked, locked]);
    expect(screen.queryByText('Only an owner or admin can set the target and commission.') !== null).toBe(locked);
  });

  it('shows the rate hint only once the rate changes, and asks before discarding an edit', async () => {
    const form = formAs('Owner', aRepresentative());
    fireEvent.change(screen.getByLabelText('Notes'), { target: { value: 'North coast' } });
    expect(screen.queryByText(/Applies from this month on/)).toBeNull();
    fireEvent.change(form.rate, { target: { value: '4' } });
    expect(screen.getByText('Applies from this month on; past months keep the rate they had.')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(await screen.findByText('Discard your changes?')).toBeTruthy();
    expect(form.onClose).not.toHaveBeenCalled();
  });

  it('closes an untouched form at once', async () => {
    const form = formAs('Owner', aRepresentative());
    fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    await waitFor(() => expect(form.onClose).toHaveBeenCalledTimes(1));
  });
});

describe('RepresentativeDrawer', () => {
  const drawer = (sales: ReturnType<typeof aSale>[], returns: ReturnType<typeof aReturn>[] = [], representative = aRepresentative(), period: RepPeriod = 'month') =>
    renderInSuite(
      <RepresentativeDrawer representative={representative} activity={{ sales, returns }} period={period} onClose={vi.fn()} onEdit={vi.fn()} onToggleStatus={vi.fn()} onDelete={vi.fn()} />,
    );

  it('lists draft invoices with the grey pill but counts none of them', () => {
    drawer([aSale({ status: 'Draft', invoiceDate: new Date().toISOString() })]);
    expect(screen.getByText('Draft').className).toContain('rep-sale-status--draft');
    expect(screen.getByText('Recent invoices (1 total)')).toBeTruthy();
    expect(screen.getAllByText('$0.00').length).toBeGreaterThanOrEqual(4);
  });

  it('says each month’s rate when the rate changed in the period, and shows a negative month as a stub with its total', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2025-05-15T12:00:00'));
    const representative = aRepresentative({
      terms: [
        { effectiveMonth: '2025-01-01', monthlyTarget: 0, commissionRate: 3 },
        { effectiveMonth: '2025-05-01', monthlyTarget: 0, commissionRate: 4 },
      ],
    });
    const { container } = drawer([aSale({ invoiceDate: '2025-04-01', netTotal: 50 })], [aReturn({ invoiceId: 'none', returnedAt: '2025-04-02T00:00:00Z', amount: 80 })], representative, 'quarter');
    vi.useRealTimers();
    expect(screen.getByText(/each month’s rate/)).toBeTruthy();
    const april = [...container.querySelectorAll<HTMLElement>('.rep-trend-month')].find((month) => month.title.startsWith('Apr'));
    expect(april?.title).toBe('Apr: -$30.00');
    expect(april?.querySelector<HTMLElement>('.rep-trend-bar')?.style.height).toBe('3%');
  });
});
