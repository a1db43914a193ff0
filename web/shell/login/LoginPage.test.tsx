import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import i18next from 'i18next';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { AuthProvider } from '../../core/auth/AuthProvider';
import { cognitoConfirmPassword } from '../../core/auth/cognitoConfirmPassword';
import { cognitoConfirmSignUp } from '../../core/auth/cognitoConfirmSignUp';
import { cognitoForgotPassword } from '../../core/auth/cognitoForgotPassword';
import { cognitoResendCode } from '../../core/auth/cognitoResendCode';
import { cognitoSignIn } from '../../core/auth/cognitoSignIn';
import { cognitoSignUp } from '../../core/auth/cognitoSignUp';
import { sessionTokenStore } from '../../core/auth/sessionTokenStore';
import { unsignedJwt } from '../../core/auth/testing/unsignedJwt';
import { initDefaultI18n } from '../../core/i18n/initDefaultI18n';
import { LoginPage } from './LoginPage';

vi.mock('../../core/auth/cognitoSignIn', () => ({ cognitoSignIn: vi.fn() }));
vi.mock('../../core/auth/cognitoSignUp', () => ({ cognitoSignUp: vi.fn() }));
vi.mock('../../core/auth/cognitoConfirmSignUp', () => ({ cognitoConfirmSignUp: vi.fn() }));
vi.mock('../../core/auth/cognitoResendCode', () => ({ cognitoResendCode: vi.fn() }));
vi.mock('../../core/auth/cognitoForgotPassword', () => ({ cognitoForgotPassword: vi.fn() }));
vi.mock('../../core/auth/cognitoConfirmPassword', () => ({ cognitoConfirmPassword: vi.fn() }));

const tokens = () => ({
  idToken: unsignedJwt({ sub: 'u1', 'cognito:username': 'nora.k', exp: Math.floor(Date.now() / 1000) + 3600 }),
  accessToken: unsignedJwt({ exp: Math.floor(Date.now() / 1000) + 3600 }),
  refreshToken: 'r',
});

let visited: string[];
function Visits() {
  const { pathname } = useLocation();
  if (visited[visited.length - 1] !== pathname) visited.push(pathname);
  return null;
}

async function renderPage(waitForStart: () => Promise<unknown> = () =>
  screen.findByRole('button', { name: i18next.language === 'es' ? 'Iniciar sesión' : 'Sign in' })) {
  render(
    <MemoryRouter initialEntries={['/']}>
      <AuthProvider>
        <Visits />
        <Routes>
          <Route path="/" element={<LoginPage />} />
          <Route path="/dashboard" element={<p>dashboard page</p>} />
          <Route path="/onboarding" element={<p>onboarding page</p>} />
        </Routes>
      </AuthProvider>
    </MemoryRouter>,
  );
  // The start-up check holds the forms until it has found no stored session.
  await waitForStart();
}

const type = (label: string | RegExp, value: string) => fireEvent.change(screen.getByLabelText(label), { target: { value } });
const press = (name: string) => fireEvent.click(screen.getByRole('button', { name }));

beforeAll(async () => {
  await initDefaultI18n();
});
beforeEach(async () => {
  visited = [];
  localStorage.clear();
  await sessionTokenStore.clearAll();
  await i18next.changeLanguage('en');
  vi.stubGlobal('fetch', vi.fn(async () => new Response('[]', { status: 200, headers: { 'content-type': 'application/json' } })));
  for (const fn of [cognitoSignIn, cognitoSignUp, cognitoConfirmSignUp, cognitoResendCode, cognitoForgotPassword, cognitoConfirmPassword]) {
    vi.mocked(fn).mockReset();
  }
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

async function openSignupAndCreate(waitForStart?: () => Promise<unknown>) {
  await renderPage(waitForStart);
  press('Create an account');
  type('Username', 'nora.k');
  type('Work email', 'nora@shop.example');
  type('Password', 'Harbor!Pass42');
  type('Confirm password', 'Harbor!Pass42');
  await act(async () => press('Create account'));
}

describe('sign-up', () => {
  it('after the code is confirmed signs the new user in and lands on onboarding, never on the dashboard', async () => {
    vi.mocked(cognitoSignUp).mockResolvedValue({ userConfirmed: false });
    vi.mocked(cognitoConfirmSignUp).mockResolvedValue();
    vi.mocked(cognitoSignIn).mockResolvedValue(tokens());
    await openSignupAndCreate();
    expect(screen.getByRole('heading', { name: 'Check your email' })).toBeTruthy();
    expect(screen.getByRole('status').textContent).toBe('We sent a 6-digit code to nora@shop.example.');
    type('6-digit code', '12a3 45-6');
    expect((screen.getByLabelText('6-digit code') as HTMLInputElement).value).toBe('123456');
    await act(async () => press('Confirm email'));
    await screen.findByText('onboarding page');
    expect(cognitoSignUp).toHaveBeenCalledWith('nora.k', 'Harbor!Pass42', { email: 'nora@shop.example' });
    expect(cognitoSignIn).toHaveBeenCalledWith('nora.k', 'Harbor!Pass42');
    expect(visited).toEqual(['/', '/onboarding']);
  });

  it.each<[string, string]>([
    ['Password does not conform to policy: Password must have uppercase characters', 'Password must include uppercase and lowercase letters.'],
    ['Password does not conform to policy: Password must have symbol characters', 'Password must include a symbol.'],
    ['Password does not conform to policy: Password too long', 'Password does not conform to policy: Password too long'],
  ])('a password the pool refuses with "%s" reads "%s"', async (message, shown) => {
    vi.mocked(cognitoSignUp).mockRejectedValue({ code: 'InvalidPasswordException', message });
    await openSignupAndCreate();
    expect(screen.getByRole('alert').textContent).toBe(shown);
    expect(screen.getByRole('heading', { name: 'Create your account' })).toBeTruthy();
  });

  it('holds the resend button for 30 seconds after the account is made and after each resend', async () => {
    vi.useFakeTimers();
    vi.mocked(cognitoSignUp).mockResolvedValue({ userConfirmed: false });
    vi.mocked(cognitoResendCode).mockResolvedValue();
    // The testing library's own waiting runs on the timers faked here: flush the start-up by hand.
    await openSignupAndCreate(() => act(() => vi.advanceTimersByTimeAsync(0)));
    const resend = () => screen.getByRole('button', { name: /^Resend code/ }) as HTMLButtonElement;
    expect(resend().textContent).toBe('Resend code in 30s');
    expect(resend().disabled).toBe(true);
    const seconds = async (count: number) => {
      for (let i = 0; i < count; i += 1) await act(async () => vi.advanceTimersByTimeAsync(1_000));
    };
    await seconds(29);
    expect(resend().textContent).toBe('Resend code in 1s');
    expect(resend().disabled).toBe(true);
    await seconds(1);
    expect(resend().textContent).toBe('Resend code');
    await act(async () => fireEvent.click(resend()));
    expect(cognitoResendCode).toHaveBeenCalledWith('nora.k');
    expect(resend().textContent).toBe('Resend code in 30s');
    expect(screen.getByRole('status').textContent).toBe('We sent a new code to nora@shop.example.');
  });
});

describe('sign-in', () => {
  it('a signed-in visitor is sent to the dashboard', async () => {
    vi.mocked(cognitoSignIn).mockResolvedValue(tokens());
    await renderPage();
    type('Username or email', '  olivia.owner  ');
    type('Password', 'Harbor!Sample42');
    await act(async () => press('Sign in'));
    await screen.findByText('dashboard page');
    expect(cognitoSignIn).toHaveBeenCalledWith('olivia.owner', 'Harbor!Sample42');
  });

  it.each<[string, string]>([
    ['en', 'Incorrect username or password.'],
    ['es', 'Nombre de usuario o contraseña incorrectos.'],
  ])('a wrong password in %s reads "%s"', async (language, text) => {
    await i18next.changeLanguage(language);
    vi.mocked(cognitoSignIn).mockRejectedValue({ code: 'NotAuthorizedException', message: 'Incorrect username or password.' });
    await renderPage();
    type(language === 'en' ? 'Username or email' : 'Usuario o correo electrónico', 'olivia.owner');
    type(language === 'en' ? 'Password' : 'Contraseña', 'nope');
    await act(async () => press(language === 'en' ? 'Sign in' : 'Iniciar sesión'));
    expect((await screen.findByRole('alert')).textContent).toBe(text);
  });
});

describe('forgotten password', () => {
  it('sends a code, resets, and returns to sign-in with the name kept and the notice shown until an error', async () => {
    vi.mocked(cognitoForgotPassword).mockResolvedValue();
    vi.mocked(cognitoConfirmPassword).mockResolvedValue();
    vi.mocked(cognitoSignIn).mockRejectedValue({ code: 'NotAuthorizedException', message: 'Incorrect username or password.' });
    await renderPage();
    press('Forgot password?');
    type('Username or email', 'ava.accountant');
    await act(async () => press('Send reset code'));
    expect(screen.getByRole('status').textContent).toBe('We sent a 6-digit code to the email on your account.');
    type('6-digit code', '654321');
    type('New password', 'Harbor!Pass42');
    type('Confirm password', 'Harbor!Pass4');
    await act(async () => press('Update password'));
    expect(screen.getByRole('alert').textContent).toBe('Passwords do not match.');
    expect(cognitoConfirmPassword).not.toHaveBeenCalled();
    type('Confirm password', 'Harbor!Pass42');
    expect(screen.queryByRole('alert')).toBeNull();
    await act(async () => press('Update password'));
    expect(cognitoConfirmPassword).toHaveBeenCalledWith('ava.accountant', '654321', 'Harbor!Pass42');
    expect(screen.getByRole('heading', { name: 'Welcome back' })).toBeTruthy();
    expect((screen.getByLabelText('Username or email') as HTMLInputElement).value).toBe('ava.accountant');
    expect(screen.getByRole('status').textContent).toBe('Password updated. Sign in with your new password.');
    type('Password', 'old one');
    await act(async () => press('Sign in'));
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Incorrect username or password.'));
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('stays in the forgot mode when the pool refuses, showing the pool’s message', async () => {
    vi.mocked(cognitoForgotPassword).mockRejectedValue({ code: 'UserNotFoundException', message: 'Username/client id combination not found.' });
    await renderPage();
    press('Forgot password?');
    type('Username or email', 'nobody');
    await act(async () => press('Send reset code'));
    expect(screen.getByRole('alert').textContent).toBe('Username/client id combination not found.');
    expect(screen.getByRole('heading', { name: 'Reset your password' })).toBeTruthy();
  });
});
