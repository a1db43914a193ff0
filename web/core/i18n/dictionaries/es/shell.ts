export const SHELL_ES = {};
