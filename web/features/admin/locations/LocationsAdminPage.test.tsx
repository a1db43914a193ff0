import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { renderInConsole } from '../testing/renderInConsole';
import { LocationsAdminPage } from './LocationsAdminPage';

const api = vi.hoisted(() => ({ list: [] as unknown[], apiGet: vi.fn(), apiPost: vi.fn(), apiPut: vi.fn() }));
vi.mock('../../../core/api/apiMethods', () => ({ apiGet: api.apiGet, apiPost: api.apiPost, apiPut: api.apiPut }));

const location = (id: string, name: string, fields: Record<string, unknown> = {}) => ({
  id,
  name,
  address_line1: null,
  city: null,
  state: null,
  postal_code: null,
  phone: null,
  is_primary: false,
  archived_at: null,
  ...fields,
});

beforeEach(() => {
  api.list = [location('main', 'Main Store', { is_primary: true, city: 'Portland', state: 'ME' }), location('north', 'North', { state: 'Pennsylvania', address_line1: '1 Elm St' })];
  api.apiGet.mockReset().mockImplementation(async () => api.list);
  api.apiPost.mockReset().mockResolvedValue({});
  api.apiPut.mockReset().mockResolvedValue({});
});

async function openPage() {
  renderInConsole(<LocationsAdminPage />, { path: '/admin/locations' });
  return screen.findByRole('list', { name: 'Active locations' });
}

describe('LocationsAdminPage', () => {
  it('offers neither Make primary nor Archive on the primary location', async () => {
    const list = await openPage();
    expect(api.apiGet).toHaveBeenCalledWith('/api/v1/locations', { include_archived: true });
    const [main, north] = within(list).getAllByRole('listitem');
    expect(within(main).getByText('Primary')).toBeTruthy();
    expect(within(main).queryByRole('button', { name: /primary location|Archive/ })).toBeNull();
    expect(within(north).getByRole('button', { name: 'Make North the primary location' })).toBeTruthy();
    expect(screen.queryByRole('list', { name: 'Archived' })).toBeNull();
  });

  it('refuses a blank name before any request, and saves an edit with the state as its code and a cleared street as null', async () => {
    await openPage();
    await userEvent.click(screen.getByRole('button', { name: 'Add location' }));
    await userEvent.type(screen.getByLabelText('Name'), '   ');
    await userEvent.click(screen.getByRole('button', { name: 'Save location' }));
    expect(screen.getByRole('alert').textContent).toBe('Give the location a name.');
    expect(api.apiPost).not.toHaveBeenCalled();

    await userEvent.click(screen.getByRole('button', { name: 'Edit North' }));
    expect((screen.getByLabelText('Name') as HTMLInputElement).value).toBe('North');
    expect((screen.getByLabelText('State') as HTMLInputElement).value).toBe('Pennsylvania');
    await userEvent.clear(screen.getByLabelText('Street address'));
    await userEvent.click(screen.getByRole('button', { name: 'Save location' }));
    await waitFor(() =>
      expect(api.apiPut).toHaveBeenCalledWith('/api/v1/locations/north', { name: 'North', address_line1: null, city: null, state: 'PA', postal_code: null, phone: null }),
    );
    expect((await screen.findByRole('status')).textContent).toBe('North was saved.');
    expect(screen.queryByLabelText('Name')).toBeNull();
  });

  it.each([
    ['a 409 shows the service’s message', new APIClientError('The primary location can’t be archived.', 409, 'location_primary'), 'The primary location can’t be archived.'],
    ['a 500 shows the general text', new APIClientError('Internal server error.', 500), 'We couldn’t save that change. Please try again.'],
    ['a 403 shows the permission text', new APIClientError('Your role does not allow this.', 403), 'You don’t have permission to perform this action.'],
  ])('%s', async (_, failure, text) => {
    api.apiPost.mockRejectedValue(failure);
    await openPage();
    await userEvent.click(screen.getByRole('button', { name: 'Archive North' }));
    expect((await screen.findByRole('alert')).textContent).toBe(text);
  });

  it('keeps the lists shown when the reload after an action fails', async () => {
    await openPage();
    api.apiGet.mockRejectedValue(new APIClientError('Service unavailable', 503));
    await userEvent.click(screen.getByRole('button', { name: 'Make North the primary location' }));
    expect((await screen.findByRole('alert')).textContent).toContain('We couldn’t load your locations.');
    expect(screen.getByRole('list', { name: 'Active locations' })).toBeTruthy();
  });

  it('shows an empty active panel and no archived one without any location', async () => {
    api.list = [];
    const list = await openPage();
    expect(within(list).queryAllByRole('listitem')).toHaveLength(0);
    expect(screen.getByText('Active locations').parentElement?.textContent).toContain('0');
  });
});
