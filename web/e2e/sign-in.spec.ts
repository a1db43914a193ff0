import { expect, test } from '@playwright/test';
import { control, expectSignedInLanding, lastCode, refreshAtStandIn, SAMPLE_PASSWORD, signIn, signOutFromLauncher, storedKeys } from './support/standIn';

// Each test signs in as its own sample user, so the tests can run side by side on one stand-in. The
// landing greets by the first word of the service's display name for the user ("Olivia Owner").

test('a sample user signs in, stays signed in across a reload and signs out, leaving no token and no refresh token that works', async ({ page }) => {
  await signIn(page, 'olivia.owner');
  await expectSignedInLanding(page, 'Olivia');

  await page.reload();
  await expectSignedInLanding(page, 'Olivia');

  const refreshToken = (await storedKeys(page)).qmh_refresh_token;
  expect((await refreshAtStandIn(refreshToken)).status).toBe(200);
  await signOutFromLauncher(page);
  await expect(page.getByRole('heading', { name: 'Welcome back' })).toBeVisible();
  await expect(page).toHaveURL(/\/$/);
  const left = await storedKeys(page);
  expect(Object.keys(left).filter((key) => /token|username|Cognito/i.test(key))).toEqual([]);
  // No token under any other name either: every JWT starts with the encoded "{".
  expect(Object.values(left).filter((value) => value.startsWith('eyJ'))).toEqual([]);
  // The revocation runs after the local sign-out, without holding it up.
  await expect.poll(() => refreshAtStandIn(refreshToken)).toEqual({ status: 400, type: 'NotAuthorizedException', message: 'Invalid Refresh Token' });
});

test('a wrong password keeps the visitor on the sign-in page with the message', async ({ page }) => {
  await signIn(page, 'sam.staff', 'Not!TheRightOne1');
  await expect(page.getByRole('alert')).toHaveText('Incorrect username or password.');
  await expect(page).toHaveURL(/\/$/);
  expect(await storedKeys(page)).not.toHaveProperty('qmh_id_token');
});

test('a user who must set a new password answers the challenge and signs in with it', async ({ page }) => {
  await signIn(page, 'nina.newpass', 'Temporary!Pass1');
  await expect(page.getByRole('heading', { name: 'Set a new password' })).toBeVisible();
  await expect(page.getByLabel('Username', { exact: true })).toHaveAttribute('placeholder', 'nina.newpass');
  await page.getByLabel('New password').fill('Nina!Chosen2024');
  await page.getByLabel('Confirm password').fill('Nina!Chosen2024');
  await page.getByRole('button', { name: 'Set new password' }).click();
  await expectSignedInLanding(page, 'Nina');

  await signOutFromLauncher(page);
  await signIn(page, 'nina.newpass', 'Nina!Chosen2024');
  await expectSignedInLanding(page, 'Nina');
});

test('a forgotten password is reset with the mailed code and the new one signs in', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('button', { name: 'Forgot password?' }).click();
  await page.getByLabel('Username or email').fill('ava.accountant');
  await page.getByRole('button', { name: 'Send reset code' }).click();
  await expect(page.getByRole('status')).toHaveText('We sent a 6-digit code to the email on your account.');

  await page.getByLabel('6-digit code').fill(await lastCode('ava.accountant'));
  await page.getByLabel('New password').fill('Ava!Renewed2024');
  await page.getByLabel('Confirm password').fill('Ava!Renewed2024');
  await page.getByRole('button', { name: 'Update password' }).click();
  await expect(page.getByRole('status')).toHaveText('Password updated. Sign in with your new password.');
  await expect(page.getByLabel('Username or email')).toHaveValue('ava.accountant');

  await page.getByLabel('Password', { exact: true }).fill('Ava!Renewed2024');
  await page.getByRole('button', { name: 'Sign in' }).click();
  await expectSignedInLanding(page, 'Ava');
});

test('a new account signs up, confirms its e-mail and lands on onboarding', async ({ page }, testInfo) => {
  const username = `newcomer.${testInfo.workerIndex}.${Date.now()}`;
  await page.goto('/');
  await page.getByRole('button', { name: 'Create an account' }).click();
  await page.getByLabel('Username').fill(username);
  await page.getByLabel('Work email').fill(`${username}@shop.example`);
  await page.getByLabel('Password', { exact: true }).fill(SAMPLE_PASSWORD);
  await page.getByLabel('Confirm password').fill(SAMPLE_PASSWORD);
  await page.getByRole('button', { name: 'Create account' }).click();
  await expect(page.getByRole('heading', { name: 'Check your email' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Resend code in 30s' })).toBeDisabled();

  await page.getByLabel('6-digit code').fill(await lastCode(username));
  await page.getByRole('button', { name: 'Confirm email' }).click();
  await expect(page).toHaveURL(/\/onboarding$/);
  await expect(page.getByRole('heading', { name: 'Name your workspace' })).toBeVisible();
  expect((await storedKeys(page)).qmh_username).toBe(username);
});

test('a session whose refresh token was revoked ends with the dialog that leads back to sign-in', async ({ page }) => {
  // Tokens this short are always within the refresh margin, so the first request after sign-in refreshes.
  await control('PUT', 'token-lifetimes', { id_token_seconds: 60, access_token_seconds: 60 });
  try {
    let revoked = false;
    await page.route('https://idp.qmh.localhost:8781/', async (route) => {
      const body = route.request().postDataJSON() as { AuthFlow?: string } | null;
      if (body?.AuthFlow === 'REFRESH_TOKEN_AUTH' && !revoked) {
        revoked = true;
        await control('POST', 'revoke-refresh-tokens', { username: 'adam.admin' });
      }
      await route.continue();
    });
    await signIn(page, 'adam.admin');
    const dialog = page.getByRole('dialog', { name: 'Session Expired' });
    await expect(dialog).toBeVisible({ timeout: 20_000 });
    expect(revoked).toBe(true);
    await expect(page).toHaveURL(/\/$/);
    await dialog.getByRole('button', { name: 'Sign In Again' }).click();
    await expect(dialog).toBeHidden();
    await expect(page.getByRole('heading', { name: 'Welcome back' })).toBeVisible();
    expect(Object.keys(await storedKeys(page)).filter((key) => key.includes('token'))).toEqual([]);
  } finally {
    await control('PUT', 'token-lifetimes', { id_token_seconds: 3600, access_token_seconds: 3600 });
  }
});

test('the sign-in page works in Spanish', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('button', { name: 'Cambiar a español' }).click();
  await expect(page.getByRole('heading', { name: 'Te damos la bienvenida' })).toBeVisible();
  await page.getByLabel('Usuario o correo electrónico').fill('rita.readonly');
  await page.getByLabel('Contraseña', { exact: true }).fill('Wrong!Password1');
  await page.getByRole('button', { name: 'Iniciar sesión' }).click();
  await expect(page.getByRole('alert')).toHaveText('Nombre de usuario o contraseña incorrectos.');

  await page.getByLabel('Contraseña', { exact: true }).fill(SAMPLE_PASSWORD);
  await page.getByRole('button', { name: 'Iniciar sesión' }).click();
  await expect(page.getByText(/, Rita · /)).toBeVisible();
});

const UNREACHABLE_PROVIDER = [
  { language: 'English', switchTo: null, user: 'Username or email', password: 'Password', submit: 'Sign in', text: "Couldn't reach the server. Please check your internet connection and try again." },
  {
    language: 'Spanish',
    switchTo: 'Cambiar a español',
    user: 'Usuario o correo electrónico',
    password: 'Contraseña',
    submit: 'Iniciar sesión',
    text: 'No se pudo conectar con el servidor. Revisa tu conexión a internet e inténtalo de nuevo.',
  },
];

for (const { language, switchTo, user, password, submit, text } of UNREACHABLE_PROVIDER) {
  test(`in ${language}, a sign-in whose identity provider cannot be reached says so, not that it failed`, async ({ page }) => {
    await page.route('https://idp.qmh.localhost:8781/', (route) => route.abort('connectionrefused'));
    await page.goto('/');
    if (switchTo) await page.getByRole('button', { name: switchTo }).click();
    await page.getByLabel(user).fill('olivia.owner');
    await page.getByLabel(password, { exact: true }).fill(SAMPLE_PASSWORD);
    await page.getByRole('button', { name: submit }).click();
    await expect(page.getByRole('alert')).toHaveText(text);
  });
}
