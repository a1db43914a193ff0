import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeAll, expect, it } from 'vitest';
import { initDefaultI18n } from '../core/i18n/initDefaultI18n';
import { App } from './App';

beforeAll(async () => {
  await initDefaultI18n();
});

it('shows the first screen with its preference controls inside the providers', async () => {
  render(<App />);
  expect(screen.getByRole('heading', { name: 'Quillmarsh' })).toBeTruthy();
  expect(screen.getByRole('button', { name: 'Cambiar a español' })).toBeTruthy();
  await userEvent.click(screen.getByRole('button', { name: 'Display settings' }));
  expect(screen.getByRole('dialog', { name: 'Display settings' })).toBeTruthy();
});
