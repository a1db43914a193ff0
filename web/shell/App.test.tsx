import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeAll, beforeEach, expect, it } from 'vitest';
import { initDefaultI18n } from '../core/i18n/initDefaultI18n';
import { saveLanguage } from '../core/preferences/preferenceSetters';
import { App } from './App';
import { loginScreen } from './routeScreens';

beforeAll(async () => {
  await loginScreen.prefetch();
  await initDefaultI18n();
});
beforeEach(() => localStorage.clear());
afterEach(() => saveLanguage('en'));

it('shows the sign-in page at "/" with its display controls inside the providers', async () => {
  window.history.replaceState(null, '', '/');
  render(<App />);
  expect(await screen.findByRole('heading', { name: 'Welcome back' })).toBeTruthy();
  const controls = screen.getByRole('group', { name: 'Language and theme' });
  await userEvent.click(controls.querySelector('button[lang="es"]')!);
  expect(await screen.findByRole('heading', { name: 'Te damos la bienvenida' })).toBeTruthy();
  expect(document.documentElement.lang).toBe('es');
});

it('sends a signed-out visit of a guarded path to "/" without leaving it in the history', async () => {
  window.history.replaceState(null, '', '/');
  window.history.pushState(null, '', '/dashboard');
  const entries = window.history.length;
  render(<App />);
  await waitFor(() => expect(window.location.pathname).toBe('/'));
  expect(window.history.length).toBe(entries);
  expect(await screen.findByRole('heading', { name: 'Welcome back' })).toBeTruthy();
});
