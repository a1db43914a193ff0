import { act, render, renderHook, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../api/APIClientError';
import { ToastList } from './ToastList';
import { useToasts } from './useToasts';

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('useToasts', () => {
  it.each([
    { title: 'left alone', dismissFirst: false },
    { title: 'with the first dismissed', dismissFirst: true },
  ])('removes each toast 5 s after it was added ($title)', ({ dismissFirst }) => {
    const { result } = renderHook(() => useToasts());
    act(() => result.current.showSuccess('Saved'));
    act(() => vi.advanceTimersByTime(1000));
    act(() => result.current.showError('Failed'));
    expect(result.current.toasts.map((t) => [t.type, t.message])).toEqual([
      ['success', 'Saved'],
      ['error', 'Failed'],
    ]);
    if (dismissFirst) act(() => result.current.dismiss(result.current.toasts[0].id));
    act(() => vi.advanceTimersByTime(3999));
    expect(result.current.toasts.map((t) => t.message)).toEqual(dismissFirst ? ['Failed'] : ['Saved', 'Failed']);
    act(() => vi.advanceTimersByTime(1));
    expect(result.current.toasts.map((t) => t.message)).toEqual(['Failed']);
    act(() => vi.advanceTimersByTime(999));
    expect(result.current.toasts.map((t) => t.message)).toEqual(['Failed']);
    act(() => vi.advanceTimersByTime(1));
    expect(result.current.toasts).toEqual([]);
  });

  it('gives each toast its own id', () => {
    const { result } = renderHook(() => useToasts());
    act(() => {
      result.current.showError('a');
      result.current.showError('b');
    });
    const [a, b] = result.current.toasts;
    expect(a.id).toMatch(/^\d+-[0-9a-z]{1,7}$/);
    expect(a.id).not.toBe(b.id);
  });

  it.each<{ title: string; error: unknown; toast: string | undefined; logged: Record<string, unknown> }>([
    {
      title: 'a 403 with a request id',
      error: new APIClientError('HTTP 403', 403, undefined, undefined, undefined, 'R'),
      toast: 'You do not have access to this. Check that the correct Workspace is active. (Request ID: R)',
      logged: { kind: 'no_access', statusCode: 403, requestId: 'R' },
    },
    {
      title: 'a 401',
      error: new APIClientError('HTTP 401', 401),
      toast: undefined,
      logged: { kind: 'unauthorized', statusCode: 401 },
    },
    {
      title: 'a validation failure',
      error: new APIClientError('name: required', 422, 'validation_error', [{ loc: ['body', 'name'], msg: 'required' }]),
      toast: 'name: required',
      logged: { kind: 'validation', fieldErrors: { name: 'required' } },
    },
  ])('shows and logs $title', ({ error, toast, logged }) => {
    const { result } = renderHook(() => useToasts());
    let info;
    act(() => {
      info = result.current.showErrorFromError(error);
    });
    expect(info).toMatchObject(logged);
    expect(result.current.toasts.map((t) => t.message)).toEqual(toast ? [toast] : []);
    expect(console.error).toHaveBeenCalledWith('Request failed', expect.objectContaining(logged));
  });

  it('cancels pending timers when the screen closes', () => {
    const { result, unmount } = renderHook(() => useToasts());
    act(() => result.current.showSuccess('x'));
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe('ToastList', () => {
  it('shows the toasts in a labelled live region and dismisses by its button', async () => {
    vi.useRealTimers();
    const onDismiss = vi.fn();
    render(
      <ToastList
        toasts={[
          { id: '1', type: 'success', message: 'Saved' },
          { id: '2', type: 'error', message: 'Failed' },
        ]}
        onDismiss={onDismiss}
      />,
    );
    expect(screen.getByLabelText('Notifications').getAttribute('aria-live')).toBe('polite');
    expect(screen.getAllByRole('alert').map((a) => a.textContent)).toEqual(['Saved', 'Failed']);
    await userEvent.click(screen.getAllByRole('button', { name: 'Dismiss notification' })[1]);
    expect(onDismiss).toHaveBeenCalledWith('2');
  });
});
