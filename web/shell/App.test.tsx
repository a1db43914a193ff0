import { render, screen } from '@testing-library/react';
import { it, expect } from 'vitest';
import { App } from './App';

it('renders a button', () => {
  render(<App />);
  expect(screen.getByRole('button')).toBeTruthy();
});
