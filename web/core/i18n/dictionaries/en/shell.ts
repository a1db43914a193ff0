export const SHELL_EN = {};
