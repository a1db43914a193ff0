import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import i18next from 'i18next';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { HARBOR, renderInConsole, workspaceValue } from '../testing/renderInConsole';
import { WorkspaceProfilePage } from './WorkspaceProfilePage';

const api = vi.hoisted(() => ({ apiGet: vi.fn(), apiPatch: vi.fn(), apiPost: vi.fn() }));
vi.mock('../../../core/api/apiMethods', () => ({ apiGet: api.apiGet, apiPatch: api.apiPatch, apiPost: api.apiPost, apiPut: vi.fn(), apiDelete: vi.fn() }));
const upload = vi.hoisted(() => ({ uploadWorkspaceLogo: vi.fn() }));
vi.mock('../../../core/account/uploadWorkspaceLogo', () => upload);

// The profile cache is the application's: each test has a workspace of its own.
let workspaceId = '';
const stored = () => ({
  id: workspaceId,
  name: 'Harbor Goods',
  slug: 'harbor-goods',
  business_name: 'Harbor Goods LLC',
  address_line1: '12 Wharf Street',
  address_line2: null,
  city: 'Portland',
  state: 'ME',
  postal_code: '04101',
  phone: null,
  email: null,
  tax_id: null,
  has_logo: false,
});

beforeEach(() => {
  workspaceId = `ws-${Math.random().toString(36).slice(2)}`;
  api.apiGet.mockReset().mockImplementation(async () => stored());
  api.apiPatch.mockReset().mockImplementation(async (_path: string, changes: object) => ({ ...stored(), ...changes }));
  api.apiPost.mockReset();
});

async function openPage() {
  const reload = vi.fn(async () => undefined);
  renderInConsole(<WorkspaceProfilePage />, { workspace: { ...workspaceValue([{ ...HARBOR, id: workspaceId }]), reload }, path: '/admin/profile' });
  await screen.findByRole('form', { name: 'Business details' });
  return reload;
}

const save = () => userEvent.click(screen.getByRole('button', { name: 'Save changes' }));

describe('WorkspaceProfilePage', () => {
  it.each([
    ['a business name', 'Business name', 'Harbor Trading', { business_name: 'Harbor Trading' }, 0],
    ['a workspace name', 'Workspace name', 'Harbor Trading', { name: 'Harbor Trading' }, 1],
  ])('saves %s, reloading the workspace list only for a rename', async (_, label, value, body, reloads) => {
    const reload = await openPage();
    await userEvent.clear(screen.getByLabelText(label));
    await userEvent.type(screen.getByLabelText(label), value);
    await save();
    await waitFor(() => expect(api.apiPatch).toHaveBeenCalledWith(`/api/v1/workspaces/${workspaceId}`, body));
    expect((await screen.findByRole('status')).textContent).toBe('Business profile saved.');
    expect(reload).toHaveBeenCalledTimes(reloads);
    expect((screen.getByRole('button', { name: 'Save changes' }) as HTMLButtonElement).disabled).toBe(true);
  });

  it('refuses a bad ZIP code and e-mail with their messages and a summary, sending nothing', async () => {
    await openPage();
    await userEvent.clear(screen.getByLabelText('ZIP code'));
    await userEvent.type(screen.getByLabelText('ZIP code'), '1234');
    await save();
    expect(await screen.findByText('Enter a 5-digit ZIP code or ZIP+4 (12345-6789).')).toBeTruthy();
    expect(screen.getByRole('alert').textContent).toBe('Check the highlighted field.');
    await userEvent.type(screen.getByLabelText('Email'), 'ops@shop');
    expect(await screen.findByText('Check the 2 highlighted fields.')).toBeTruthy();
    expect(screen.getByLabelText('Email').getAttribute('aria-invalid')).toBe('true');
    expect(api.apiPatch).not.toHaveBeenCalled();
  });

  it('discards the changes, and the preview follows every keystroke', async () => {
    await openPage();
    const preview = screen.getByRole('figure', { name: 'Document header preview' });
    expect(preview.textContent).toContain('Portland, ME 04101');
    await userEvent.clear(screen.getByLabelText('Business name'));
    expect(preview.querySelector('strong')?.textContent).toBe('Harbor Goods');
    await userEvent.type(screen.getByLabelText('Business name'), 'Wharf');
    expect(preview.querySelector('strong')?.textContent).toBe('Wharf');
    await userEvent.click(screen.getByRole('button', { name: 'Discard changes' }));
    expect((screen.getByLabelText('Business name') as HTMLInputElement).value).toBe('Harbor Goods LLC');
    expect(preview.querySelector('strong')?.textContent).toBe('Harbor Goods LLC');
  });

  it('refuses a GIF before any request, every time it is chosen', async () => {
    await openPage();
    const input = screen.getByLabelText('Choose a logo file');
    const gif = new File(['GIF89a'], 'logo.gif', { type: 'image/gif' });
    for (let time = 0; time < 2; time += 1) {
      fireEvent.change(input, { target: { files: [gif] } });
      expect((await screen.findByRole('alert')).textContent).toBe('Use a PNG, JPEG or WebP image.');
    }
    expect(api.apiPost).not.toHaveBeenCalled();
  });

  it.each([
    ['en', 'Use a PNG, JPEG or WebP image.'],
    ['es', 'Usa una imagen PNG, JPEG o WebP.'],
  ])('says in %s that the service refused a file that is no such picture', async (language, text) => {
    upload.uploadWorkspaceLogo.mockReset().mockRejectedValue(new APIClientError('Use a PNG, JPEG or WebP image.', 422, 'validation_error'));
    await openPage();
    try {
      await act(() => i18next.changeLanguage(language));
      const png = new File(['not a picture'], 'logo.png', { type: 'image/png' });
      fireEvent.change(await screen.findByLabelText(language === 'en' ? 'Choose a logo file' : 'Elegir un archivo de logotipo'), { target: { files: [png] } });
      expect((await screen.findByRole('alert')).textContent).toBe(text);
    } finally {
      await i18next.changeLanguage('en');
    }
  });
});
