import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import type { CognitoUser } from 'amazon-cognito-identity-js';
import i18next from 'i18next';
import { MemoryRouter, useLocation } from 'react-router-dom';
import { afterEach, beforeAll, beforeEach, describe, expect, it, onTestFinished, vi } from 'vitest';
import type { AuthContextValue } from './AuthContext';
import { AuthProvider } from './AuthProvider';
import { cognitoCompleteNewPassword } from './cognitoCompleteNewPassword';
import { cognitoRefreshSession } from './cognitoRefreshSession';
import { cognitoSignIn } from './cognitoSignIn';
import { lazySessionExpiredModal } from './lazySessionExpiredModal';
import { cognitoSignOut } from './cognitoSignOut';
import { sessionTokenStore } from './sessionTokenStore';
import { unsignedJwt } from './testing/unsignedJwt';
import { useAuth } from './useAuth';

vi.mock('./cognitoSignIn', () => ({ cognitoSignIn: vi.fn() }));
vi.mock('./cognitoRefreshSession', () => ({ cognitoRefreshSession: vi.fn() }));
vi.mock('./cognitoCompleteNewPassword', () => ({ cognitoCompleteNewPassword: vi.fn() }));
vi.mock('./cognitoSignOut', () => ({ cognitoSignOut: vi.fn() }));

const hour = () => Math.floor(Date.now() / 1000) + 3600;
const ID_TOKEN = unsignedJwt({ sub: 'u-olivia', 'cognito:username': 'olivia.owner', name: 'Olivia', email: 'o@x', exp: hour() });
const tokens = (idToken = ID_TOKEN) => ({ idToken, accessToken: unsignedJwt({ exp: hour() }), refreshToken: 'refresh-1' });
const failure = (code: string, message = '') => ({ code, message });

interface Sent {
  method: string;
  url: string;
  authorization?: string;
  body?: unknown;
}
let sent: Sent[];
let meAnswer: unknown;

let auth: AuthContextValue;
function Probe() {
  auth = useAuth();
  const location = useLocation();
  return <output data-testid="where">{location.pathname}</output>;
}

function renderProvider(path = '/somewhere', onSignOut?: () => void) {
  return render(
    <MemoryRouter initialEntries={[path]}>
      <AuthProvider onSignOut={onSignOut}>
        <Probe />
      </AuthProvider>
    </MemoryRouter>,
  );
}

const settled = () => waitFor(() => expect(auth.isLoading).toBe(false));

// The dialog is its own chunk in the app; here it is in before the first case.
beforeAll(async () => {
  await lazySessionExpiredModal.prefetch();
});

beforeEach(async () => {
  localStorage.clear();
  sessionStorage.clear();
  await sessionTokenStore.clearAll();
  sent = [];
  meAnswer = { display_name: null, username: 'olivia.owner' };
  vi.mocked(cognitoSignIn).mockReset();
  vi.mocked(cognitoRefreshSession).mockReset();
  vi.mocked(cognitoCompleteNewPassword).mockReset();
  vi.mocked(cognitoSignOut).mockReset().mockResolvedValue();
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string, init: RequestInit) => {
      const headers = init.headers as Record<string, string>;
      sent.push({ method: init.method ?? 'GET', url, authorization: headers.Authorization, body: init.body ? JSON.parse(String(init.body)) : undefined });
      const body = url.endsWith('/users/me') ? meAnswer : [];
      return new Response(JSON.stringify(body), { status: 200, headers: { 'content-type': 'application/json' } });
    }),
  );
});
afterEach(() => vi.unstubAllGlobals());

async function storeSession(idToken = ID_TOKEN) {
  await sessionTokenStore.set('id_token', idToken);
  await sessionTokenStore.set('refresh_token', 'refresh-1');
  await sessionTokenStore.set('username', 'olivia.owner');
}

describe('outside the provider', () => {
  it('fails with the provider’s message', () => {
    const Lonely = () => {
      useAuth();
      return null;
    };
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(() => render(<Lonely />)).toThrow('useAuth must be used within an AuthProvider');
    vi.mocked(console.error).mockRestore();
  });
});

describe('start-up', () => {
  it('without a stored token signs nobody in and asks nothing', async () => {
    renderProvider();
    await settled();
    expect(auth.user).toBeNull();
    expect(sent).toEqual([]);
    expect(cognitoRefreshSession).not.toHaveBeenCalled();
  });

  it.each<{ title: string; storeKnows: 'nothing stored' | 'a stored session' | 'not yet'; firstRestoring: boolean }>([
    { title: 'a store that knows it holds no session ends the check at mount', storeKnows: 'nothing stored', firstRestoring: false },
    { title: 'a store that has yet to ask its host restores first', storeKnows: 'not yet', firstRestoring: true },
    { title: 'a stored session is restored first', storeKnows: 'a stored session', firstRestoring: true },
  ])('$title', async ({ storeKnows, firstRestoring }) => {
    if (storeKnows === 'a stored session') await storeSession();
    const notYet = storeKnows === 'not yet' ? vi.spyOn(sessionTokenStore, 'hasTokensNow').mockReturnValue(undefined) : undefined;
    onTestFinished(() => notYet?.mockRestore());
    vi.mocked(cognitoRefreshSession).mockRejectedValue(failure('NotAuthorizedException'));
    const seen: Array<{ isRestoring: boolean; isLoading: boolean }> = [];
    function Watch() {
      const { isRestoring, isLoading } = useAuth();
      seen.push({ isRestoring, isLoading });
      return null;
    }
    render(
      <MemoryRouter>
        <AuthProvider>
          <Watch />
        </AuthProvider>
      </MemoryRouter>,
    );
    expect(seen[0]).toEqual({ isRestoring: firstRestoring, isLoading: firstRestoring });
    await waitFor(() => expect(seen.at(-1)).toEqual({ isRestoring: false, isLoading: false }));
  });

  it('in a browser refreshes first (no access token survives a reload), then probes the workspaces', async () => {
    await storeSession();
    vi.mocked(cognitoRefreshSession).mockResolvedValue(tokens());
    renderProvider();
    await settled();
    expect(cognitoRefreshSession).toHaveBeenCalledWith('olivia.owner', 'refresh-1');
    expect(auth.user).toMatchObject({ id: 'u-olivia', email: 'o@x' });
    expect(sent.find((s) => s.url.endsWith('/api/v1/workspaces'))?.authorization).toBe(`Bearer ${ID_TOKEN}`);
  });

  it.each<{ title: string; refusal: { code: string; message: string }; signedIn: boolean; tokensLeft: boolean }>([
    { title: 'a refused refresh signs out silently', refusal: failure('NotAuthorizedException', 'Invalid Refresh Token'), signedIn: false, tokensLeft: false },
    { title: 'an unreachable provider keeps the session (starting offline)', refusal: failure('NetworkError', 'Network error'), signedIn: true, tokensLeft: true },
    { title: 'a failing provider keeps the session', refusal: failure('InternalErrorException', 'Injected failure.'), signedIn: true, tokensLeft: true },
  ])('$title', async ({ refusal, signedIn, tokensLeft }) => {
    await storeSession();
    vi.mocked(cognitoRefreshSession).mockRejectedValue(refusal);
    renderProvider();
    await settled();
    expect(auth.isAuthenticated).toBe(signedIn);
    expect(await sessionTokenStore.hasTokens()).toBe(tokensLeft);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('signs out when the stored ID token does not decode', async () => {
    await storeSession('garbage');
    vi.mocked(cognitoRefreshSession).mockResolvedValue({ ...tokens(), idToken: 'garbage' });
    renderProvider();
    await settled();
    expect(auth.user).toBeNull();
    expect(await sessionTokenStore.hasTokens()).toBe(false);
  });
});

describe('sign-in', () => {
  it.each<{ title: string; rejection: unknown; message: string }>([
    { title: 'a wrong password', rejection: failure('NotAuthorizedException', 'Incorrect username or password.'), message: 'Incorrect username or password.' },
    { title: 'an unknown user', rejection: failure('UserNotFoundException', 'User does not exist.'), message: 'Incorrect username or password.' },
    { title: 'an unconfirmed account', rejection: failure('UserNotConfirmedException', 'User is not confirmed.'), message: 'Your account has not been confirmed.' },
    { title: 'another failure', rejection: failure('NetworkError', 'Network error'), message: 'Network error' },
    { title: 'a failure without a message', rejection: failure('Weird'), message: 'Authentication failed' },
    { title: 'a challenge without a user object', rejection: failure('NewPasswordRequired', 'You must set a new password before signing in.'), message: 'You must set a new password before signing in.' },
  ])('maps $title to "$message" and never rejects', async ({ rejection, message }) => {
    vi.mocked(cognitoSignIn).mockRejectedValue(rejection);
    renderProvider();
    await settled();
    await act(() => auth.login('olivia.owner', 'wrong'));
    expect(auth.error?.message).toBe(message);
    expect(auth.user).toBeNull();
    expect(auth.isLoading).toBe(false);
  });

  it('stores the tokens and the name as typed, and takes the display name from the service without blanks', async () => {
    vi.mocked(cognitoSignIn).mockResolvedValue(tokens());
    meAnswer = { display_name: '  Olivia O.  ', username: 'olivia.owner' };
    renderProvider();
    await settled();
    await act(() => auth.login('Olivia.Owner@harbor.example', 'pw'));
    expect(localStorage.getItem('qmh_username')).toBe('Olivia.Owner@harbor.example');
    expect(localStorage.getItem('qmh_refresh_token')).toBe('refresh-1');
    await waitFor(() => expect(auth.user).toMatchObject({ name: 'Olivia O.', username: 'Olivia O.' }));
  });

  it.each<[unknown, string]>([
    [{ display_name: '', username: '  olivia.o  ' }, 'olivia.o'],
    [{ display_name: '  ', username: '' }, 'Olivia'],
    [null, 'Olivia'],
  ])('the answer %j gives the name %s', async (answer, name) => {
    vi.mocked(cognitoSignIn).mockResolvedValue(tokens());
    meAnswer = answer;
    renderProvider();
    await settled();
    await act(() => auth.login('olivia.owner', 'pw'));
    await waitFor(() => expect(sent.some((s) => s.url.endsWith('/users/me'))).toBe(true));
    await waitFor(() => expect(auth.user?.name).toBe(name));
  });

  it('keeps the tokens but reports an ID token it cannot read', async () => {
    vi.mocked(cognitoSignIn).mockResolvedValue({ ...tokens(), idToken: 'garbage' });
    renderProvider();
    await settled();
    await act(() => auth.login('olivia.owner', 'pw'));
    expect(auth.error?.message).toBe('Failed to parse user information from token.');
    expect(localStorage.getItem('qmh_id_token')).toBe('garbage');
  });
});

describe('refreshing the tokens', () => {
  const OWNER_TOKEN = unsignedJwt({ sub: 'u-olivia', 'cognito:username': 'olivia.owner', name: 'Olivia', email: 'o@x', 'cognito:groups': ['Owners'], exp: hour() });

  async function signedInAs(displayName: string) {
    vi.mocked(cognitoSignIn).mockResolvedValue(tokens());
    meAnswer = { display_name: displayName, username: 'olivia.owner' };
    renderProvider();
    await settled();
    await act(() => auth.login('olivia.owner', 'pw'));
    await waitFor(() => expect(auth.user?.name).toBe(displayName));
  }

  it('takes the groups of the new ID token and keeps the display name', async () => {
    await signedInAs('Olivia O.');
    vi.mocked(cognitoRefreshSession).mockResolvedValue(tokens(OWNER_TOKEN));
    await act(() => auth.refreshTokens());
    expect(cognitoRefreshSession).toHaveBeenCalledWith('olivia.owner', 'refresh-1');
    expect(auth.user).toMatchObject({ id: 'u-olivia', groups: ['Owners'], name: 'Olivia O.', username: 'Olivia O.' });
    expect(localStorage.getItem('qmh_id_token')).toBe(OWNER_TOKEN);
  });

  it('leaves the user as they were when the refresh fails', async () => {
    await signedInAs('Olivia O.');
    vi.mocked(cognitoRefreshSession).mockRejectedValue(failure('NetworkError', 'Network error'));
    await act(() => auth.refreshTokens());
    expect(auth.user).toMatchObject({ groups: [], name: 'Olivia O.' });
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});

describe('the new-password challenge', () => {
  const challengeUser = { getUsername: () => 'nina.newpass' } as unknown as CognitoUser;
  const challenge = {
    code: 'NewPasswordRequired',
    message: 'You must set a new password before signing in.',
    cognitoUser: challengeUser,
    userAttributes: { email: 'n@x', name: 'Nina' },
    requiredAttributes: ['userAttributes.name', 'phone_number'],
  };

  it('without a waiting challenge reports it and sends nothing', async () => {
    renderProvider();
    await settled();
    await act(() => auth.completeNewPassword('New!Password123', ''));
    expect(auth.error?.message).toBe('No pending password challenge.');
    expect(cognitoCompleteNewPassword).not.toHaveBeenCalled();
  });

  it.each<{ chosen: string; patch: unknown }>([
    { chosen: '', patch: undefined },
    { chosen: '   ', patch: undefined },
    { chosen: 'nina.newpass', patch: undefined },
    { chosen: '  nina.n  ', patch: { username: 'nina.n' } },
  ])('answered with the user name "$chosen"', async ({ chosen, patch }) => {
    vi.mocked(cognitoSignIn).mockRejectedValue(challenge);
    vi.mocked(cognitoCompleteNewPassword).mockResolvedValue(tokens(unsignedJwt({ sub: 'u-nina', exp: hour() })));
    renderProvider();
    await settled();
    await act(() => auth.login('nina.newpass', 'Temporary!Pass1'));
    expect(auth).toMatchObject({ newPasswordRequired: true, pendingUsername: 'nina.newpass', user: null });
    await act(() => auth.completeNewPassword('New!Password123', chosen));
    expect(cognitoCompleteNewPassword).toHaveBeenCalledWith(challengeUser, 'New!Password123', { name: 'Nina' });
    expect(auth).toMatchObject({ newPasswordRequired: false, pendingUsername: null, user: { id: 'u-nina' } });
    expect(localStorage.getItem('qmh_username')).toBe('nina.newpass');
    expect(sent.find((s) => s.method === 'PATCH')?.body).toEqual(patch);
  });

  it('keeps the challenge waiting when the answer fails', async () => {
    vi.mocked(cognitoSignIn).mockRejectedValue(challenge);
    vi.mocked(cognitoCompleteNewPassword).mockRejectedValue(failure('InvalidPasswordException', 'Password does not conform to policy: Password not long enough'));
    renderProvider();
    await settled();
    await act(() => auth.login('nina.newpass', 'Temporary!Pass1'));
    await act(() => auth.completeNewPassword('short', ''));
    expect(auth.error?.message).toBe('Password does not conform to policy: Password not long enough');
    expect(auth.newPasswordRequired).toBe(true);
  });
});

describe('the end of a session', () => {
  async function signedIn(onSignOut?: () => void) {
    vi.mocked(cognitoSignIn).mockResolvedValue(tokens());
    renderProvider('/invoices', onSignOut);
    await settled();
    await act(() => auth.login('olivia.owner', 'pw'));
  }

  it('on auth:session-expired clears the tokens, sends the user to "/" and opens the dialog', async () => {
    await signedIn();
    act(() => void window.dispatchEvent(new Event('auth:session-expired')));
    await waitFor(() => expect(screen.getByRole('dialog', { name: 'Session Expired' })).toBeTruthy());
    await waitFor(() => expect(screen.getByTestId('where').textContent).toBe('/'));
    expect(auth.user).toBeNull();
    expect(await sessionTokenStore.hasTokens()).toBe(false);
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Sign In Again' }));
    expect(document.body.style.overflow).toBe('hidden');
  });

  it.each<{ how: string; act: () => void; stored: string | null }>([
    { how: 'Escape', act: () => fireEvent.keyDown(document.activeElement!, { key: 'Escape' }), stored: null },
    { how: 'the button', act: () => fireEvent.click(screen.getByRole('button', { name: 'Sign In Again' })), stored: '/' },
  ])('closes the dialog with $how', async ({ act: close, stored }) => {
    await signedIn();
    act(() => void window.dispatchEvent(new Event('auth:session-expired')));
    await screen.findByRole('dialog');
    close();
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(sessionStorage.getItem('redirectAfterLogin')).toBe(stored);
    expect(document.body.style.overflow).toBe('');
  });

  it('speaks the language of the screen it opens on', async () => {
    await i18next.changeLanguage('es');
    try {
      await signedIn();
      act(() => auth.setHasUnsavedWork(true));
      act(() => void window.dispatchEvent(new Event('auth:session-expired')));
      const dialog = await screen.findByRole('dialog', { name: 'Sesión caducada' });
      expect(dialog.textContent).toContain('Puede que tengas cambios sin guardar.');
      expect(screen.getByRole('button', { name: 'Volver a iniciar sesión' })).toBe(document.activeElement);
    } finally {
      await i18next.changeLanguage('en');
    }
  });

  it('shows the unsaved-work note only when asked', async () => {
    await signedIn();
    act(() => auth.setHasUnsavedWork(true));
    act(() => auth.handleSessionExpiration());
    expect(screen.getByText('You may have unsaved changes. Please save your work after signing in.')).toBeTruthy();
    expect(auth.user).not.toBeNull();
  });

  it.each([
    ['the provider revokes the refresh token', () => Promise.resolve()],
    ['the revocation fails', () => Promise.reject(failure('NetworkError', 'Network error'))],
  ])('logout removes every token, has the app forget the user, goes to "/" and has the refresh token revoked, also when %s', async (_title, revoke) => {
    vi.mocked(cognitoSignOut).mockImplementation(revoke);
    const tokenKeysAtSignOut: string[][] = [];
    await signedIn(() => tokenKeysAtSignOut.push(Object.keys(localStorage).filter((key) => key.startsWith('qmh_'))));
    await act(() => auth.logout());
    expect(tokenKeysAtSignOut).toEqual([[]]);
    // The access token's expiry is the second it was made, so only the other two are compared.
    await waitFor(() =>
      expect(cognitoSignOut).toHaveBeenCalledWith('olivia.owner', expect.objectContaining({ idToken: ID_TOKEN, refreshToken: 'refresh-1' })),
    );
    expect(Object.keys(localStorage).filter((key) => key.startsWith('qmh_'))).toEqual([]);
    expect(auth.user).toBeNull();
    await waitFor(() => expect(screen.getByTestId('where').textContent).toBe('/'));
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});
