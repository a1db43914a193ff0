import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { SectionEmptyState } from './SectionEmptyState';
import { SectionError } from './SectionError';
import { SectionLoading } from './SectionLoading';

describe('the table states', () => {
  it.each([
    { titleAs: undefined, hintAs: undefined, tags: ['STRONG', 'P'] },
    { titleAs: 'h2', hintAs: undefined, tags: ['H2', 'P'] },
    { titleAs: 'h3', hintAs: 'span', tags: ['H3', 'SPAN'] },
  ] as const)('an empty state with its title as $titleAs and hint as $hintAs keeps the tags its sheet styles', ({ titleAs, hintAs, tags }) => {
    render(
      <SectionEmptyState className="panel" icon={<svg data-testid="icon" />} title="No counts yet" hint="Start one from the button above." titleAs={titleAs} hintAs={hintAs}>
        <button type="button">Start count</button>
      </SectionEmptyState>,
    );
    const frame = screen.getByText('No counts yet').parentElement!;
    expect(frame.className).toBe('empty-state panel');
    expect([...frame.children].map((child) => child.tagName)).toEqual(['svg', ...tags, 'BUTTON']);
  });

  it.each([
    { announce: false, role: null },
    { announce: true, role: 'status' },
  ])('loading draws its bars, busy and labelled; announced as a status: $announce', ({ announce, role }) => {
    render(<SectionLoading className="kit-skeleton" label="Loading the team" bars={3} announce={announce} />);
    const skeleton = screen.getByLabelText('Loading the team');
    expect(skeleton.getAttribute('aria-busy')).toBe('true');
    expect(skeleton.getAttribute('role')).toBe(role);
    expect(skeleton.className).toBe('kit-skeleton');
    expect(skeleton.querySelectorAll('span')).toHaveLength(3);
  });

  it.each([
    { retrying: false, disabled: false, calls: 1 },
    { retrying: true, disabled: true, calls: 0 },
  ])('an error shows the reason and offers a retry, held while retrying: $retrying', async ({ retrying, disabled, calls }) => {
    const user = userEvent.setup();
    const onRetry = vi.fn();
    render(<SectionError title="Could not load" reason="The service did not answer." retryLabel="Retry" retrying={retrying} onRetry={onRetry} />);
    expect(screen.getByText('The service did not answer.')).toBeTruthy();
    const retry = screen.getByRole<HTMLButtonElement>('button', { name: 'Retry' });
    expect(retry.disabled).toBe(disabled);
    await user.click(retry);
    expect(onRetry).toHaveBeenCalledTimes(calls);
  });

  it('an error without a retry shows no button', () => {
    render(<SectionError title="Could not load" reason="Signed out." />);
    expect(screen.getByText('Could not load')).toBeTruthy();
    expect(screen.queryByRole('button')).toBeNull();
  });
});
